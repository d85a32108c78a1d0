package trunel.standin;

import java.util.List;
import java.util.StringJoiner;
import java.util.UUID;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import trunel.host.MorvaSDKCallback;
import trunel.host.MorvaSDKLogParam;
import trunel.host.MorvaSDKPayParam;
import trunel.host.Parameters;
import trunel.host.WbADSDKCallback;

/**
 * Takes the place of a host application and its SDKs on the desktop. It records every call, and answers each with
 * success from a thread of the SDK's own. Only a logged-in player can pay.
 */
public class StandInActivity {
    private final List<String> calls = new CopyOnWriteArrayList<>();
    private final Executor morvaThread = startThread("Morva SDK");
    private final Executor adThread = startThread("Wb ad SDK");

    protected volatile MorvaSDKCallback morva;
    protected volatile WbADSDKCallback ads;
    private volatile boolean isLoggedIn;

    public void morvaSDKInit(MorvaSDKCallback callback) {
        record("morvaSDKInit");
        morva = callback;
        answer(morvaThread, callback::OnInitSDKSuccess);
    }

    public void morvaSDKLogin() {
        record("morvaSDKLogin");
        isLoggedIn = true;
        String result = "{\"state\":true,\"errMsg\":\"\",\"userID\":1001,\"username\":\"Guest\","
                + "\"sdkUserID\":\"guest-1001\",\"token\":\"" + UUID.randomUUID() + "\","
                + "\"userChannel\":\"desktop\",\"launchOptions\":\"\"}";
        answer(morvaThread, () -> morva.OnSDKLoginSuccess(result));
    }

    public void morvaSDKLogout() {
        record("morvaSDKLogout");
        isLoggedIn = false;
        answer(morvaThread, morva::OnSDKLogout);
    }

    public void morvaSDKPay(MorvaSDKPayParam param) {
        record("morvaSDKPay", param);
        boolean isPaid = isLoggedIn;
        answer(morvaThread, () -> morva.OnSDKPayResult(isPaid));
    }

    public void morvaSDKLog(MorvaSDKLogParam param) {
        record("morvaSDKLog", param);
    }

    public void morvaSDKShowAccountDialog() {
        record("morvaSDKShowAccountDialog");
    }

    public void morvaSDKShowCustomerDialog() {
        record("morvaSDKShowCustomerDialog");
    }

    public void morvaSDKLoadAd(String adID) {
        record("morvaSDKLoadAd", adID);
        answer(morvaThread, morva::OnSDKADLoadSuccess);
    }

    public void morvaSDKShowAd() {
        record("morvaSDKShowAd");
        answer(morvaThread, morva::OnSDKADReward, morva::OnSDKADClose);
    }

    public void WbADSDKInit(String appID, boolean isDebug, WbADSDKCallback callback) {
        record("WbADSDKInit", appID, isDebug);
        ads = callback;
        answer(adThread, callback::OnInitSDKSuccess);
    }

    public void WbADSDKShowAd(String codeID, String extra) {
        record("WbADSDKShowAd", codeID, extra);
        answer(adThread, ads::OnLoadAdSuccess, ads::OnCachedAdSuccess, ads::OnVedioAdShow, ads::OnVedioAdComplete,
                ads::OnVedioAdRewardSuccess, ads::OnVedioAdClose);
    }

    /** The calls so far, one a line, with texts in quotes and an L behind each long. */
    @Override
    public String toString() {
        return String.join("\n", calls);
    }

    protected void record(String method, Object... arguments) {
        StringJoiner call = new StringJoiner(", ", method + "(", ")");
        for (Object argument : arguments) {
            if (argument instanceof Parameters) {
                ((Parameters) argument).values().forEach((name, value) -> call.add(name + "=" + literal(value)));
            } else {
                call.add(literal(argument));
            }
        }
        calls.add(call.toString());
    }

    protected void answer(Executor thread, Runnable... reports) {
        for (Runnable report : reports) {
            thread.execute(report);
        }
    }

    private static String literal(Object value) {
        if (value instanceof String) {
            return "'" + value + "'";
        }
        return value instanceof Long ? value + "L" : String.valueOf(value);
    }

    private static Executor startThread(String name) {
        return Executors.newSingleThreadExecutor(work -> {
            Thread thread = new Thread(work, name);
            thread.setDaemon(true);
            return thread;
        });
    }
}
