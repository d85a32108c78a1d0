-- The battlefield: its units by id, and the effects of their blows. All of it hangs below one scene object.

local Unit = require("battle.unit")

local tweens = Trunel.GameEntry.GetComponent("ZtTweenComponent")

local TEMPLATES = { "Knight", "Mage", "Goblin", "Ogre", "Tip", "Sparks" }
local LIGHTNING = { seconds = 0.4, damage = 20, radius = 0.8, knockBack = 0.7 }

local Field = {}
Field.__index = Field

function Field.new(scope)
    local self = setmetatable({ templates = {}, units = {}, lastID = 0 }, Field)
    for _, name in ipairs(TEMPLATES) do
        self.templates[name] = scope:load(("Battle/%s.template"):format(name))
    end
    self.object = scope:spawn("Battle/Field.template")
    self.lightning = self.object.Transform:Find("Lightning").SceneObject

    for _, preset in ipairs(self.object:GetComponentsInChildren(Engine.TweenPreset)) do
        tweens:AddCurveFromScene(preset.Name, preset)
    end
    scope:defer(function()
        tweens:ClearAllTweens()
        tweens:ClearCurveFromScene()
    end)
    return self
end

function Field:place(name, x, y)
    local object = Engine.Object.Instantiate(self.templates[name], self.object.Transform)
    object.Transform.LocalPosition = { x = x, y = y, z = 0 }
    return object
end

function Field:addUnit(kind, x, y)
    self.lastID = self.lastID + 1
    self.units[self.lastID] = Unit.new(self, self.lastID, kind, x, y)
    return self.units[self.lastID]
end

function Field:showHit(at, damage)
    local sparks = self:place("Sparks", at.x, at.y)
    sparks:GetComponent(Trunel.MyParticleSystemComponent).OnSystemFinished:Add(function()
        Engine.Object.Destroy(sparks)
    end)

    local tip = self:place("Tip", at.x, at.y + 0.4)
    tip:GetComponent(Engine.TextLabel).Text = "-" .. damage
    local id = tweens:RegisterPopTipsTween(tip:GetInstanceID(), "pop", "drift", "fade", false, 0, 0, 0, 0, -0.6, 0.6, 0.7, 1)
    tweens:GetTween(id):SetCallback(Engine.TweenEvent.Complete, function() Engine.Object.Destroy(tip) end)
end

-- The strongest unit that is not on that side.
function Field:findFoe(side)
    local found
    for _, unit in pairs(self.units) do
        if unit.kind.side ~= side and (not found or unit.health > found.health) then
            found = unit
        end
    end
    return found
end

-- Strikes the caster's strongest foe, and the foes around it.
function Field:castLightning(caster)
    local target = self:findFoe(caster.kind.side)
    if not target or self.lightningLeft then
        return
    end
    self.lightningLeft = LIGHTNING.seconds
    self.lightning:SetActive(true)
    self.lightning:GetComponent(Trunel.ChainLightning):SetStartObjAndTargetObj(caster.object, target.object)

    local at = target.object.Transform.Position
    for _, id in ipairs(Trunel.ZtGameUtil.OverlapSphereUnitIDs(at.x, at.y, LIGHTNING.radius)) do
        local unit = self.units[id]
        if unit and unit.kind.side == target.kind.side then
            unit:knockBack(LIGHTNING.knockBack)
            unit:hurt(LIGHTNING.damage)
        end
    end
end

function Field:tick(deltaTime)
    for _, unit in pairs(self.units) do
        unit:tick(deltaTime)
    end
    if self.lightningLeft then
        self.lightningLeft = self.lightningLeft > deltaTime and self.lightningLeft - deltaTime or nil
        self.lightning:SetActive(self.lightningLeft ~= nil)
    end
end

return Field
