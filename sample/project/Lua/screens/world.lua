-- The world map, in three levels of detail.

local async = require("core.async")
local screens = require("core.screens")

local map = Trunel.GameEntry.GetComponent("MapSlgComponent")
local Input, Left = Engine.Input, Engine.MouseButton.Left

local CLOSEST_SIZE = 2
-- A press that travels fewer pixels than this is a click.
local CLICK_SLACK = 6

return function(scope)
    scope:enterScene("Scene/World/World_Runtime.scene")
    scope:defer(function() map:ResetMapSlg() end)
    async.request(Trunel.LoadMapSlgCallbacks, function(callbacks) map:LoadMapSlg(0, 10, 10, callbacks, nil) end)
    local say = screens.showHud(scope, "world")
    local camera = Engine.Camera.Main

    local function under(point)
        return camera:ScreenToWorldPoint({ x = point.x, y = point.y, z = 0 })
    end

    local last, travelled
    return function()
        local mouse = Input.MousePosition
        if Input.WheelDelta ~= 0 then
            map:SetCameraOrthSize(math.max(CLOSEST_SIZE, camera.OrthographicSize * 0.88 ^ Input.WheelDelta))
        end
        if Input.WasMouseButtonPressed(Left) and not UiKit.Stage.PointerOnUI then
            last, travelled = mouse, 0
        end
        if not last then
            return
        end

        local from, to = under(last), under(mouse)
        map:MoveCameraDeltaPos(from.x - to.x, from.y - to.y)
        last, travelled = mouse, travelled + math.abs(mouse.x - last.x) + math.abs(mouse.y - last.y)
        if not Input.IsMouseButtonHeld(Left) then
            last = nil
            if travelled < CLICK_SLACK then
                say("cell", map:GetGridPosByPos(to.x, to.y))
            end
        end
    end
end
