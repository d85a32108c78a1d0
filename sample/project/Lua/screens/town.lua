-- A walk through the 2D map.

local Figure = require("town.figure")
local async = require("core.async")
local revealFog = require("town.fog")
local screens = require("core.screens")

local map = Trunel.GameEntry.GetComponent("Map2DComponent")
local Input, KeyCode, MouseButton = Engine.Input, Engine.KeyCode, Engine.MouseButton

local FOLDER = "Scene/Town/"
local PIXELS_PER_UNIT = 40
local START = { x = 64, y = 37 }
local GUARD_ROUND = { { x = 60, y = 40 }, { x = 64, y = 44 }, { x = 85, y = 40 }, { x = 64, y = 30 } }

local function enterMap(scope)
    scope:enterScene(FOLDER .. "Town_Runtime.scene")
    -- One pixel of the art on one pixel of the screen.
    map:SetCameraOrthSize(Engine.Screen.Height / 2 / PIXELS_PER_UNIT)
    scope:defer(function() map:ResetMap2D() end)
    async.request(Trunel.LoadMap2DCallbacks, function(callbacks)
        map:LoadMap2D(START.x, START.y, true, callbacks, nil)
    end)
    map:SetCameraFollowSpeed(4)
end

local function addGuard(scope)
    local guard = scope:spawn(FOLDER .. "Guard.template")
    local walker = map:AddOtherWalker("Guard", guard, GUARD_ROUND[1].x, GUARD_ROUND[1].y, true)
    walker:SetGridWalkSpeed(2.5)
    local figure = Figure.new(scope, guard, walker)

    local stop, restLeft = 1, 0
    return function(deltaTime)
        figure:tick(deltaTime)
        restLeft = restLeft and restLeft - deltaTime
        if restLeft and restLeft <= 0 then
            stop, restLeft = stop % #GUARD_ROUND + 1, nil
            walker:WalkTo(GUARD_ROUND[stop].x, GUARD_ROUND[stop].y, function() restLeft = 1 end)
        end
    end
end

local function putOnCell(sceneObject, gridX, gridY)
    local x, y = map:GetPosByGridPos(gridX, gridY)
    sceneObject.Transform.Position = { x = x, y = y, z = Figure.depthAt(y) }
    sceneObject:SetActive(true)
end

-- Returns a function that stamps the crates onto a cell, or lifts them if they are down.
local function addBarricade(scope)
    local barricade = scope:spawn(FOLDER .. "Barricade.template")
    local stampedAt
    return function(gridX, gridY)
        if stampedAt then
            map:RemoveDynamicGridsSceneObject(stampedAt.x, stampedAt.y, barricade)
            barricade:SetActive(false)
            stampedAt = nil
        else
            putOnCell(barricade, gridX, gridY)
            map:AddDynamicGridsSceneObject(gridX, gridY, barricade)
            stampedAt = { x = gridX, y = gridY }
        end
    end
end

local function dressAndAnimate(scope, hero, walker)
    local skeletons, id = Trunel.SkeletonUtil, hero:GetInstanceID()
    skeletons.SetMixSkinByInstanceID(id, "body", { "hat" })
    scope:on(walker.Map2DWalkStart, function() skeletons.SetAnimationNameByInstanceID(id, "walk", 1) end)
    scope:on(walker.Map2DWalkEnd, function() skeletons.StopAnimationNameByInstanceID(id, 0.15) end)
end

-- A plate on the road that rings and bounces when the hero steps on it.
local function addChime(scope)
    local chime = scope:spawn(FOLDER .. "Chime.template")
    chime.Name = "Chime"
    putOnCell(chime, 72, 40)
    local sound = chime:GetComponent(Engine.AudioSource)
    sound:Stop()
    scope:on(chime:GetComponent(Trunel.ColliderTriggerComponent).OnColliderTriggerEnter, function()
        sound:Play()
        chime.Transform.LocalScale = { x = 2, y = 1, z = 1 }
        Trunel.TweenUtil.TweenDOScaleXToPosByInstance(chime:GetInstanceID(), 1, 0.4)
    end)
end

local function axis(negativeKey, positiveKey)
    return (Input.IsKeyHeld(positiveKey) and 1 or 0) - (Input.IsKeyHeld(negativeKey) and 1 or 0)
end

-- Returns the per-frame function of the arrow keys.
local function joystickFor(walker)
    local lastX, lastY = 0, 0
    return function()
        local x, y = axis(KeyCode.LeftArrow, KeyCode.RightArrow), axis(KeyCode.DownArrow, KeyCode.UpArrow)
        if x == lastX and y == lastY then
            return
        end
        lastX, lastY = x, y
        if x == 0 and y == 0 then
            walker:StopWalk()
        else
            walker:WalkDirection(x, y)
        end
    end
end

return function(scope)
    enterMap(scope)
    screens.showHud(scope, "town")
    local tickGuard = addGuard(scope)
    local toggleBarricade = addBarricade(scope)
    local marker = scope:spawn(FOLDER .. "Marker.template")

    local hero = scope:spawn(FOLDER .. "Hero.template")
    local walker = map:BindMainWalker(hero)
    walker:SetGridWalkSpeed(6)
    local figure = Figure.new(scope, hero, walker)
    dressAndAnimate(scope, hero, walker)
    addChime(scope)
    local tickJoystick = joystickFor(walker)
    revealFog(scope, hero)

    scope:on(walker.Map2DWalkEnd, function() marker:SetActive(false) end)

    local function actOnCell(gridX, gridY)
        if Input.WasMouseButtonPressed(MouseButton.Left) then
            putOnCell(marker, gridX, gridY)
            walker:WalkTo(gridX, gridY)
        elseif Input.WasMouseButtonPressed(MouseButton.Right) then
            walker:JumpTo(gridX, gridY)
        elseif Input.WasKeyPressed(KeyCode.Space) then
            toggleBarricade(gridX, gridY)
        end
    end

    return function(deltaTime)
        local mouse = Input.MousePosition
        local gridX, gridY = map:GetGridPosByScreenPos(mouse.x, mouse.y)
        if gridX >= 0 and not UiKit.Stage.PointerOnUI then
            actOnCell(gridX, gridY)
        end
        tickJoystick()
        tickGuard(deltaTime)
        figure:tick(deltaTime)
    end
end
