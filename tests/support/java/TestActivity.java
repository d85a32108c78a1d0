import java.util.Objects;
import java.util.concurrent.Executor;
import java.util.concurrent.Semaphore;
import java.util.function.IntConsumer;
import trunel.standin.StandInActivity;

/** The stand-in, with the failures and the crowds that tests need. */
public class TestActivity extends StandInActivity {
    /** Recorded as TEXT, so that a fault on the way in cannot be undone by its twin on the way out. */
    private static final String TEXT = "勇者😀\0é";

    private final Semaphore mayAnswer = new Semaphore(1);
    private volatile String failingMethod;
    private volatile Object nothing;

    /** That method throws, once. */
    public void failIn(String method) {
        failingMethod = method;
    }

    public void holdAnswers(boolean isHeld) {
        if (isHeld) {
            mayAnswer.acquireUninterruptibly();
        } else {
            mayAnswer.release();
        }
    }

    /** Makes the reports that the stand-in never does. */
    public void reportTheRest() {
        runAndWait(1, thread -> {
            morva.OnInitSDKFailure(-7);
            morva.OnSDKLoginSuccess(TEXT + "\uD83D");
            morva.OnSDKLoginSuccess(null);
            morva.OnSDKLoginFailure();
            morva.OnSDKPayResult(false);
            morva.OnSDKADFailed("E1", null);
            morva.OnSDKADClose();
            ads.OnInitSDKFailure(1, TEXT);
            ads.OnLoadAdFailure(2, "");
            ads.OnVedioAdClick();
            ads.OnVedioAdError();
            ads.OnVedioAdSkip();
            ads.OnVedioAdRewardFailure(3, null);
        });
    }

    /** Each thread reports the logins "thread number", from 1 on. Returns at once. */
    public void flood(int threads, int count) {
        new Thread(() -> runAndWait(threads, thread -> {
            for (int number = 1; number <= count; number++) {
                morva.OnSDKLoginSuccess(thread + " " + number);
            }
        })).start();
    }

    /** Waits for another thread's report, as an SDK that takes a lock in both does. */
    @Override
    public void morvaSDKShowAccountDialog() {
        super.morvaSDKShowAccountDialog();
        runAndWait(1, thread -> morva.OnSDKLogout());
    }

    /** The virtual machine finds a null by the SIGSEGV that it causes. */
    @Override
    public void morvaSDKShowCustomerDialog() {
        super.morvaSDKShowCustomerDialog();
        try {
            nothing.hashCode();
        } catch (NullPointerException expected) {
            // Callbacks are ordinary objects, too.
            Objects.requireNonNull(morva.equals(morva) ? morva.toString() + morva.hashCode() : null);
        }
    }

    @Override
    public String toString() {
        return super.toString().replace(TEXT, "TEXT");
    }

    @Override
    protected void record(String method, Object... arguments) {
        if (method.equals(failingMethod)) {
            failingMethod = null;
            throw new IllegalStateException("商店 is closed");
        }
        super.record(method, arguments);
    }

    @Override
    protected void answer(Executor thread, Runnable... reports) {
        super.answer(thread, () -> holdAnswers(true), () -> holdAnswers(false));
        super.answer(thread, reports);
    }

    private static void runAndWait(int count, IntConsumer work) {
        Thread[] threads = new Thread[count];
        for (int i = 0; i < count; i++) {
            int number = i + 1;
            threads[i] = new Thread(() -> work.accept(number));
            threads[i].start();
        }
        try {
            for (Thread thread : threads) {
                thread.join();
            }
        } catch (InterruptedException error) {
            throw new IllegalStateException(error);
        }
    }
}
