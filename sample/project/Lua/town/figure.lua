-- How someone who walks through the town looks. The walker moves the figure; this turns it and gives it a gait.

local Figure = {}
Figure.__index = Figure

-- What stands further up the map is further from the camera.
function Figure.depthAt(y)
    return y / 100
end

function Figure.new(scope, sceneObject, walker)
    local self = setmetatable({ transform = sceneObject.Transform, walker = walker, walkTime = nil }, Figure)
    local sprite = sceneObject:GetComponent(Engine.SpriteRenderer)
    local id = sceneObject:GetInstanceID()

    scope:on(walker.Map2DWalkStart, function() self.walkTime = 0 end)
    scope:on(walker.Map2DWalkEnd, function() self.walkTime = nil end)
    scope:on(walker.Map2DDirectionChange, function(x)
        if x ~= 0 then
            self.transform.LocalScale = { x = x < 0 and -1 or 1, y = 1, z = 1 }
        end
    end)
    -- Behind a roof or a tree, it shows through.
    scope:on(walker.Map2DGridChange, function(_, _, _, isTransparent)
        local opacity = isTransparent == 1 and 0.5 or 1
        if sprite then
            sprite.SortingOrder = isTransparent
            sprite.Color = { r = 1, g = 1, b = 1, a = opacity }
        else
            Trunel.SkeletonUtil.SetSkeletonSortingOrderByInstanceID(id, isTransparent)
            Trunel.SkeletonUtil.SetSkeletonAnimationOpacityByInstanceID(id, opacity)
        end
    end)
    return self
end

function Figure:tick(deltaTime)
    self.walkTime = self.walkTime and self.walkTime + deltaTime
    local hop = 0.12 * math.abs(math.sin((self.walkTime or 0) * 12))
    self.transform.LocalPosition = { x = 0, y = hop, z = Figure.depthAt(self.walker.CurPosY) }
end

return Figure
