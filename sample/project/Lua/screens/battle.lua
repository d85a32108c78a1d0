-- Three knights and a mage against an ogre and his goblins, with a scratch card for the winner.

local Field = require("battle.field")
local screens = require("core.screens")

local LANES = { 0.8, -0.6, -2 }

local function offerReward(view, say)
    view:SetControllerSelectedIndex("stage", 1)
    view:PlayTransition("reward")
    say("scratch")
    local foil = view:GetChild("foil")
    foil:SetUiKitLoaderEraseComponent(24, 0.7, function()
        print("The reward is won.")
        foil.Visible = false
        say("won")
    end)
end

return function(scope)
    scope:camera()
    local field = Field.new(scope)
    local view = scope:show("Battle/Main")
    local say = screens.showHud(scope, "battle")

    local mage = field:addUnit("Mage", -7, LANES[2])
    local knights = {}
    for lane, y in ipairs(LANES) do
        knights[lane] = field:addUnit("Knight", -3 - lane / 2, y)
        field:addUnit(lane == 2 and "Ogre" or "Goblin", 4 + lane % 2, y)
    end
    field.object:GetComponent(Trunel.LuaSwipeGesture):AttachLua({
        OnAction = function() field:castLightning(mage) end,
    }, view)

    local isWon = false
    return function(deltaTime)
        field:tick(deltaTime)
        if not isWon and knights[1].hasArrived and knights[2].hasArrived and knights[3].hasArrived then
            isWon = true
            offerReward(view, say)
        end
    end
end
