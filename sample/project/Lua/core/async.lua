-- Lets a coroutine wait for the runtime's callbacks.

local async = {}

local function resume(thread, ...)
    local isFine, problem = coroutine.resume(thread, ...)
    if not isFine then
        error(debug.traceback(thread, problem), 0)
    end
end

function async.run(body, ...)
    resume(coroutine.create(body), ...)
end

-- Calls `start(done)`, and returns what `done` is called with, whether that happens at once or later.
function async.await(start)
    local thread = coroutine.running()
    local results, isWaiting
    start(function(...)
        results = table.pack(...)
        if isWaiting then
            resume(thread)
        end
    end)
    if not results then
        isWaiting = true
        coroutine.yield()
    end
    -- The runtime may hold `done` for a while yet, and with it whatever `results` holds.
    local answer = results
    results = nil
    return table.unpack(answer, 1, answer.n)
end

-- Waits for a request that answers through a callbacks holder, such as Trunel.LoadAssetCallbacks.
-- Returns the arguments of its success, and raises its failure.
function async.request(holderClass, send)
    local function unwrap(isSuccess, ...)
        if not isSuccess then
            error(("%s: %s"):format(...), 0)
        end
        return ...
    end
    return unwrap(async.await(function(done)
        send(holderClass(function(...) done(true, ...) end, function(...) done(false, ...) end))
    end))
end

return async
