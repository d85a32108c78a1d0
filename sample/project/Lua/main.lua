local profile = require("core.profile")
local screens = require("core.screens")
local store = require("core.store")

GameMain = {}

function GameMain:Init()
    profile.load()
    profile.data.launch_count = profile.data.launch_count + 1
    profile.save()
    print(("Welcome to the Trunel sample. This is launch %d."):format(profile.data.launch_count))
    store.init()
    Trunel.GameEntry.GetComponent("LocalizeComponent"):SetLocalization(profile.data.region, function()
        screens.open("menu")
    end)
end

function GameMain:Tick(deltaTime)
    screens.tick(deltaTime)
end

function GameMain:QuitGame()
    screens.close()
end
