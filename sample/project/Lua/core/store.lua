-- Login, purchases and rewarded ads, through the publisher's SDK. Its answers come in later frames, on whatever screen
-- is open by then. Without a Java activity none ever comes, and the store stays closed.

local morva = Trunel.GameEntry.GetComponent("SDKComponent"):GetMorvaSDK()
local crashes = Trunel.GameEntry.GetComponent("BuglySDKComponent")

local store = {
    -- The latest news for the player: "closed", "loggedIn", "loginFirst", "paid", "rewarded" or "failed".
    news = nil,
}

local isOpen, userId

function store.init()
    morva.MorvaSDKInitResult:Add(function(_, e) isOpen = e.IsSuccess end)
    morva.MorvaSDKLoginResult:Add(function(_, e)
        -- The result also holds the token, so it is never printed.
        userId = e.IsSuccess and e.LoginJsonResult:match('"sdkUserID":"(.-)"') or nil
        crashes:SetUserId(userId)
        store.news = userId and "loggedIn" or "failed"
    end)
    morva.MorvaSDKDoPayResult:Add(function(_, e) store.news = e.IsSuccess and "paid" or "failed" end)
    morva.MorvaSDKADResult:Add(function(_, e) store.news = e.IsFinish and "rewarded" or "failed" end)
    morva:InitMorvaSDK()
end

local function whenOpen(action)
    return function()
        if isOpen then
            action()
        else
            store.news = "closed"
        end
    end
end

store.login = whenOpen(function() morva:Login() end)

store.buy = whenOpen(function()
    if userId then
        morva:Pay({ productID = "gems", productName = "100 gems", coinNum = 100, price = 6, roleID = userId })
    else
        store.news = "loginFirst"
    end
end)

store.watchAd = whenOpen(function()
    morva:PreloadAD("chest")
    morva:ShowAD()
end)

return store
