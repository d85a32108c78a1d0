-- One screen is open at a time. The screen "x" is the module "screens.x": a function that takes a scope, may wait
-- for what it loads, and returns its per-frame function, if it has one.

local Scope = require("core.scope")
local async = require("core.async")

local base = Trunel.GameEntry.GetComponent("BaseComponent")

local screens = {
    -- The name of the screen that is open and ready.
    current = nil,
}

local wanted, scope, tick, isOpening

-- Takes effect over the next two ticks, and not before a screen that is still loading is ready.
function screens.open(name)
    wanted = name
end

function screens.close()
    if scope then
        scope:close()
    end
    screens.current, scope, tick = nil, nil, nil
end

-- The way back to the menu, and a line of help. The lines are hidden texts of the HUD, so that they are translated with
-- the rest. Returns the function that shows another line, by its name and the values of its format.
function screens.showHud(screenScope, hintName)
    local hud = screenScope:show("Common/Hud")
    hud:GetChild("back").OnClick:Add(function() screens.open("menu") end)
    local hint, hints = hud:GetChild("hint"), hud:GetChild("hints")
    local function say(name, ...)
        hint.Text = hints:GetChild(name).Text:format(...)
    end
    say(hintName)
    return say
end

-- An asset stays for as long as a Lua value holds it, so Lua collects first. The second pass takes the functions that
-- the first one's finalizers let go of.
local function collect()
    collectgarbage()
    collectgarbage()
    base:DoGC()
end

local function switchTo(name)
    collect()
    scope, isOpening = Scope.new(), true
    local isOpen, result = xpcall(function() return require("screens." .. name)(scope) end, debug.traceback)
    isOpening = false
    if isOpen then
        screens.current, tick = name, result
        print("Screen: " .. name)
    else
        Trunel.Log.Error("The screen {0} did not open: {1}", name, result)
        wanted = name ~= "menu" and "menu" or nil
    end
end

function screens.tick(deltaTime)
    if wanted and not isOpening and scope then
        -- What it destroys is freed when this frame ends, and only then lets go of its handlers.
        screens.close()
    elseif wanted and not isOpening then
        local name = wanted
        wanted = nil
        async.run(switchTo, name)
    elseif tick then
        tick(deltaTime)
    end
end

return screens
