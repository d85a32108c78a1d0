return function(scope)
end
