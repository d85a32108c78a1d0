local profile = require("core.profile")
local screens = require("core.screens")
local store = require("core.store")

local localize = Trunel.GameEntry.GetComponent("LocalizeComponent")

local function switchLanguage()
    localize:SetLocalization(localize:GetRegion() == "zh" and "" or "zh", function(isSuccess, region)
        if isSuccess then
            profile.data.region = region
            profile.save()
        end
    end)
end

-- It stays until its bar is full.
local function dismissLoadingView()
    local view = Engine.SceneObject.Find("FirstLoadingView")
    if view then
        view:GetComponent(Trunel.FirstLoadingView):TryDestroy()
    end
end

-- Each piece of news is a text of the view, so that it is translated with the rest. Returns the per-frame function.
local function showStore(view)
    for _, name in ipairs({ "login", "buy", "watchAd" }) do
        view:GetChild(name).OnClick:Add(store[name])
    end
    return function()
        for _, line in ipairs(view:GetChild("news").Children) do
            line.Visible = line.Name == store.news
        end
    end
end

return function(scope)
    scope:camera()
    scope:spawn("Menu/Backdrop.template")
    local view = scope:show("Menu/Main")
    view:PlayTransition("enter")
    for _, name in ipairs({ "town", "world", "battle" }) do
        view:GetChild(name).OnClick:Add(function() screens.open(name) end)
    end
    view:GetChild("language").OnClick:Add(switchLanguage)
    dismissLoadingView()
    return showStore(view)
end
