-- Everything that one screen has taken, to be given back together.

local async = require("core.async")

local resources = Trunel.GameEntry.GetComponent("ResourceComponent")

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

return Scope
