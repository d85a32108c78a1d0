package trunel.host;

/** How the publisher's SDK reports to the runtime, from any thread. */
public interface MorvaSDKCallback {
    void OnInitSDKSuccess();
    void OnInitSDKFailure(int resultCode);
    void OnSDKLoginSuccess(String loginJsonResult);
    void OnSDKLogout();
    void OnSDKLoginFailure();
    void OnSDKPayResult(boolean isSuccess);
    void OnSDKADLoadSuccess();
    void OnSDKADReward();
    void OnSDKADClose();
    void OnSDKADFailed(String code, String message);
}
