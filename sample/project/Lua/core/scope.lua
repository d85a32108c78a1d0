-- Everything that one screen has taken, to be given back together.

local async = require("core.async")

local resources = Trunel.GameEntry.GetComponent("ResourceComponent")
local scenes = Trunel.GameEntry.GetComponent("SceneComponent")
local ui = Trunel.GameEntry.GetComponent("UIComponent")

local Scope = {}
Scope.__index = Scope

function Scope.new()
    return setmetatable({ cleanUps = {} }, Scope)
end

function Scope:defer(cleanUp)
    table.insert(self.cleanUps, cleanUp)
end

-- Latest first.
function Scope:close()
    while #self.cleanUps > 0 do
        table.remove(self.cleanUps)()
    end
end

function Scope:on(event, handler)
    event:Add(handler)
    self:defer(function() event:Remove(handler) end)
end

function Scope:own(sceneObject)
    self:defer(function() Engine.Object.DestroyImmediate(sceneObject) end)
    return sceneObject
end

-- Waits for the asset at that path below Assets/Resources.
function Scope:load(path)
    local name, asset = async.request(Trunel.LoadAssetCallbacks, function(callbacks)
        resources:LoadAsset("Assets/Resources/" .. path, 0, nil, callbacks, nil)
    end)
    self:defer(function() resources:UnloadAsset(name) end)
    return asset
end

-- Waits for a template, and clones it.
function Scope:spawn(path, parent)
    return self:own(Engine.Object.Instantiate(self:load(path), parent))
end

-- Waits for the package of a component such as "Menu/Main", and puts the component on the screen.
function Scope:show(url)
    local package = url:match("^[^/]+")
    local path = ("Assets/Resources/UiKit/%s/%s_uik.bytes"):format(package, package)
    async.request(Trunel.LoadUIPackageCallbacks, function(callbacks) ui:AddPackageAsync(path, callbacks, nil) end)
    self:defer(function() ui:RemovePackage(path) end)

    local view = UiKit.Element.Create(url)
    self:defer(function() view:Destroy() end)
    UiKit.Stage.Root:AddChild(view)
    local room = UiKit.Stage.Root.Size
    view.Position = { x = (room.x - view.Size.x) / 2, y = (room.y - view.Size.y) / 2 }
    return view
end

-- The main camera, showing 1280 x 720 pixels of art around the origin, wherever the last screen left it.
function Scope:camera()
    local camera = Engine.Camera.Main
    camera.Transform.Position = { x = 0, y = 0, z = -10 }
    camera.OrthographicSize = 3.6
    return camera
end

-- Waits for a scene, whose camera then takes the place of the one before.
function Scope:enterScene(path)
    local formerCamera = Engine.Camera.Main
    formerCamera.Enabled = false
    self:defer(function() formerCamera.Enabled = true end)

    local name = "Assets/Resources/" .. path
    local problem = async.await(function(done)
        -- The scene becomes the active one between its callback and the event.
        local function onActive()
            scenes.LoadSceneSuccess:Remove(onActive)
            done()
        end
        local function onLoaded() scenes.LoadSceneSuccess:Add(onActive) end
        scenes:LoadScene(name, 0, Trunel.LoadSceneCallbacks(onLoaded, function(_, message) done(message) end), nil)
    end)
    assert(not problem, problem)
    self:defer(function() scenes:UnloadScene(name) end)
end

return Scope
