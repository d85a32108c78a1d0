package trunel.player;

/** Where the runtime finds the host application. */
public final class Player {
    /** The object on which the SDK bridges call their methods; null while there is none. */
    public static volatile Object currentActivity;

    private Player() {}

    /** Makes a new instance of that class the current activity. */
    static void startActivity(String className) throws ReflectiveOperationException {
        currentActivity = Class.forName(className).getConstructor().newInstance();
    }

    /** Whether shutting the virtual machine down would have to wait for another thread. */
    static boolean hasBusyThreads() {
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (!thread.isDaemon() && thread != Thread.currentThread()) {
                return true;
            }
        }
        return false;
    }
}
