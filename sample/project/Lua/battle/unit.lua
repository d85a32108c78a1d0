-- One fighter. It marches along its lane, trades blows with the foe it runs into, and stops at its goal.

local tweens = Trunel.GameEntry.GetComponent("ZtTweenComponent")

local KINDS = {
    Knight = { side = "ours", health = 200, damage = 12, speed = 2, goal = 4.5 },
    Mage = { side = "ours", health = 50, damage = 0, speed = 2, goal = -5.2 },
    Goblin = { side = "theirs", health = 48, damage = 5, speed = -2, goal = -4 },
    Ogre = { side = "theirs", health = 96, damage = 15, speed = -1.5, goal = -4 },
}
local BLOW_SECONDS = 0.6

local Unit = {}
Unit.__index = Unit

function Unit.new(field, id, kind, x, y)
    local object = field:place(kind, x, y)
    object.Name = ("%s_%d"):format(kind, id)
    local self = setmetatable({
        field = field, id = id, object = object, kind = KINDS[kind], health = KINDS[kind].health, rest = 0,
        figureID = object.Transform:Find("Figure").SceneObject:GetInstanceID(),
        mover = object:GetComponent(Trunel.ZtWarUnitMoveComponent),
    }, Unit)

    Trunel.SkeletonUtil.ChangeCustomMaterialOverrideByInstanceID(self.figureID, -1)
    object:GetComponent(Trunel.LuaCollider):AttachLua(self)
    self.mover:SetCheckTargetPos({ x = self.kind.goal, y = y })
    self.mover.OnMoveArrived:Add(function()
        self.hasArrived = true
        print(object.Name .. " has arrived.")
        self:steer()
    end)
    self:steer()
    return self
end

function Unit:steer()
    self.mover.velocity = { x = (self.foe or self.hasArrived) and 0 or self.kind.speed, y = 0 }
end

function Unit:OnCollisionIDEnter(id)
    local other = self.field.units[id]
    if other and other.kind.side ~= self.kind.side then
        print(("%s meets unit %d."):format(self.object.Name, id))
        -- Ours strike first.
        self.foe, self.rest = other, self.kind.side == "ours" and 0 or BLOW_SECONDS / 2
        self:steer()
    end
end

function Unit:OnCollisionIDExit(id)
    if self.foe and self.foe.id == id then
        self.foe = nil
        self:steer()
    end
end

function Unit:tick(deltaTime)
    self.rest = self.rest - deltaTime
    if self.foe and self.rest <= 0 then
        self.rest = BLOW_SECONDS
        self.foe:hurt(self.kind.damage)
    end
end

function Unit:hurt(damage)
    if self.health <= 0 then
        return
    end
    self.field:showHit(self.object.Transform.Position, damage)
    -- A figure is a skeleton or a sprite, and each of these two passes over the other kind.
    tweens:RegisterSkeletonOnHitMaterialTween(self.figureID, "flash")
    tweens:RegisterSequenceOnHitTween(self.object:GetInstanceID(), "fade")
    tweens:RegisterSkeletonOnHitScaleTween(self.figureID, "widen", "flatten", 1, 1, 1)
    self.health = self.health - damage
    if self.health <= 0 then
        self:fall()
    end
end

function Unit:knockBack(distance)
    local at = self.object.Transform.LocalPosition
    tweens:RegisterForceMoveTween(self.object:GetInstanceID(), at.x + distance, at.y, 0, 0.25)
end

function Unit:fall()
    self.field.units[self.id] = nil
    self.object:GetComponent(Trunel.LuaCollider):DetachLua()
    self.mover.Enabled = false
    -- This ends the contact, and so sends the foe on its way.
    self.object:GetComponent(Engine.Collider).Enabled = false
    tweens:RegisterBornMoveTween(self.figureID, 0, -0.5, 0, nil, "drift", nil, "drift", function()
        Engine.Object.Destroy(self.object)
    end)
end

return Unit
