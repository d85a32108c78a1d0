-- The town's fog of war. What has been revealed is kept in a save slot, as a bit set in hexadecimal words.

local files = Trunel.GameEntry.GetComponent("FileComponent")
local Util = Trunel.Map2DComponentUtil

local SLOT = "town_fog"
local WORD_BITS = 64

local function load()
    local words = {}
    for word in (files:GetGameSaveSlotData(SLOT) or ""):gmatch("%x+") do
        table.insert(words, tonumber(word, 16))
    end
    return words
end

local function save(words)
    local texts = {}
    for i, word in ipairs(words) do
        texts[i] = ("%x"):format(word)
    end
    local isSaved, problem = pcall(files.SaveGameToSlot, files, SLOT, table.concat(texts, " "))
    if not isSaved then
        Trunel.Log.Warning("The fog was not saved: {0}", problem)
    end
end

-- Lets `explorer` reveal the fog for as long as the scope is open.
return function(scope, explorer)
    local words = load()

    local function onReveal(x, y, width)
        local index = x + y * width
        local at = index // WORD_BITS + 1
        for missing = #words + 1, at do
            words[missing] = 0
        end
        words[at] = words[at] | 1 << index % WORD_BITS
    end

    Util.SetTargetSceneObjectInstanceToMap2DFogComponent(explorer:GetInstanceID(), WORD_BITS, words)
    Util.SetTargetDelegateInstanceToMap2DFogComponent(onReveal, 1)
    scope:defer(function()
        Util.SetTargetDelegateInstanceToMap2DFogComponent(onReveal, 0)
        save(words)
    end)
    -- A phone may end the game without a word once it is in the background.
    scope:on(Trunel.GameEntry.GetComponent("BaseComponent").BeforeEnterBackground, function() save(words) end)
end
