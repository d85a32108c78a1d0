package trunel.host;

/** How the ad network's SDK reports to the runtime, from any thread. */
public interface WbADSDKCallback {
    void OnInitSDKSuccess();
    void OnInitSDKFailure(int code, String msg);
    void OnLoadAdSuccess();
    void OnLoadAdFailure(int code, String msg);
    void OnCachedAdSuccess();
    void OnVedioAdShow();
    void OnVedioAdClick();
    void OnVedioAdClose();
    void OnVedioAdComplete();
    void OnVedioAdError();
    void OnVedioAdSkip();
    void OnVedioAdRewardSuccess();
    void OnVedioAdRewardFailure(int code, String msg);
}
