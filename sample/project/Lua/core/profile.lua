-- What the game remembers between runs: one protobuf message in a save slot.

local protobuf = require("protobuf.c")

local files = Trunel.GameEntry.GetComponent("FileComponent")
local net = Trunel.GameEntry.GetComponent("NetComponent")

local SLOT = "profile"
local MESSAGE = "sample.Profile"

local profile = {}

function profile.load()
    assert(protobuf.register(net:LoadProtoData("sample.pb")))
    local saved = protobuf.decode(MESSAGE, files:GetGameSaveSlotData(SLOT) or "") or {}
    profile.data = { launch_count = saved.launch_count or 0, region = saved.region or "" }
end

-- A full disk is no reason to stop playing.
function profile.save()
    local isSaved, problem = pcall(files.SaveGameToSlot, files, SLOT, protobuf.encode(MESSAGE, profile.data))
    if not isSaved then
        Trunel.Log.Warning("The profile was not saved: {0}", problem)
    end
end

return profile
