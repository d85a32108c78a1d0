package trunel.host;

import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.Map;

/** What the runtime has put into a parameter object, for the activity to hand to its SDK. */
public abstract class Parameters {
    private final Map<String, Object> values = new LinkedHashMap<>();

    /** By the setter's name without "set", in the order of the calls. */
    public final Map<String, Object> values() {
        return Collections.unmodifiableMap(values);
    }

    final void put(String name, Object value) {
        values.put(name, value);
    }
}
