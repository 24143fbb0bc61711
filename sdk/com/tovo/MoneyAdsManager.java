package com.tovo;

import java.util.Random;

/**
 * The stand-in of the publisher's money SDK: a cash balance in yuan and a coin balance, red
 * packets and cash videos answered on the SDK's own thread, wallet login, withdrawals and the
 * withdrawal tasks. Failure modes are system properties (zor.sdk.*):
 * video = reward | noreward | skip | error, withdraw = ok | fail, login = ok | fail | exit,
 * ysdk = the anti-addiction switch, throw = methods that throw, videoDelayMs = how long a video takes,
 * answerDelayMs = how long other answers take.
 */
public final class MoneyAdsManager {
    private static final MoneyAdsManager INSTANCE = new MoneyAdsManager();
    private static final double FIRST_GRANT = 66.0;
    private static final double SMALL_FROM = 66.0;
    private static final double TINY_FROM = 90.0;

    private final Random random = new Random(15657);
    private IMoneyChangedListener moneyListener;
    private IVideoListenerForCoins coinsVideoListener;
    private ILoginCallBack loginCallback;
    private double totalMoney;
    private int coins;
    private boolean withdrawnToday;

    private MoneyAdsManager() {}

    public static MoneyAdsManager getInstance() {
        return INSTANCE;
    }

    public synchronized void setMoneyChangedListener(IMoneyChangedListener listener) {
        moneyListener = listener;
    }

    public synchronized void setVideoListenerForCoins(IVideoListenerForCoins listener) {
        coinsVideoListener = listener;
    }

    public synchronized void setLoginCallback(ILoginCallBack callback) {
        loginCallback = callback;
    }

    public void initAds() {
        StandIn.maybeFail("initAds");
    }

    public void loadAds() {
        StandIn.maybeFail("loadAds");
    }

    public boolean isHbAvailable() {
        StandIn.maybeFail("isHbAvailable");
        return !"false".equals(StandIn.property("hbAvailable", "true"));
    }

    public synchronized double getTotalMoney() {
        StandIn.maybeFail("getTotalMoney");
        return totalMoney;
    }

    public void playVideoAd() {
        playVideoAd(false);
    }

    /** A cash video; fromRedpacket videos open a red packet. */
    public void playVideoAd(boolean fromRedpacket) {
        StandIn.maybeFail("playVideoAd");
        StandIn.later(() -> {
            if ("reward".equals(StandIn.property("video", "reward"))) {
                credit(grant(0.3, 1.5), true);
            } else {
                IMoneyChangedListener listener = moneyListener();
                if (listener != null) listener.onNoMoneyClose();
            }
        });
    }

    public void playVideoAdForCoins() {
        StandIn.maybeFail("playVideoAdForCoins");
        StandIn.later(() -> {
            IVideoListenerForCoins listener;
            synchronized (this) {
                listener = coinsVideoListener;
            }
            if (listener == null) return;
            switch (StandIn.property("video", "reward")) {
                case "reward": listener.onSuccess(); break;
                case "skip":
                case "noreward": listener.onSkip(); break;
                default: listener.onError(); break;
            }
        });
    }

    /** A free red packet (or the red packet of a video when fromVideo). */
    public void getHb(boolean fromVideo) {
        StandIn.maybeFail("getHb");
        StandIn.soon(() -> credit(grant(0.1, 1.0), fromVideo));
    }

    public void closeEvent() {}

    public void showHbNativeAd(int margin) {}

    public void closeHbNativeAd() {}

    public void showLevelNativeAd() {}

    public void closeLevelNativeAd() {}

    public void showCardAd(int type) {}

    public void loadBanner() {}

    public void showSplashAd() {}

    public void requestPermissions() {}

    public String getUid() {
        return "ZOR_SDK:15657";
    }

    public void login() {
        StandIn.maybeFail("login");
        StandIn.soon(() -> {
            ILoginCallBack callback;
            int c;
            synchronized (this) {
                callback = loginCallback;
                c = coins;
            }
            if (callback == null) return;
            switch (StandIn.property("login", "ok")) {
                case "ok": callback.onSuccess("https://example.invalid/avatar.png", "测试玩家", c, 1); break;
                case "exit": callback.onExit(); break;
                default: callback.onFail(); break;
            }
        });
    }

    /** Withdraws amountFen (hundredths of a yuan) of the given kind. */
    public void wxtx(int amountFen, int type, IWxtxCallBack listener) {
        StandIn.maybeFail("wxtx");
        StandIn.soon(() -> {
            String failure = null;
            synchronized (this) {
                double yuan = amountFen / 100.0;
                if ("fail".equals(StandIn.property("withdraw", "ok"))) {
                    failure = "E1001 提现通道维护中";
                } else if (amountFen <= 0 || yuan > totalMoney) {
                    failure = "E1002 余额不足";
                } else {
                    totalMoney -= yuan;
                    withdrawnToday = true;
                }
            }
            if (listener == null) return;
            if (failure == null) {
                listener.onSuccess();
            } else {
                listener.onFail(failure);
            }
        });
    }

    public void getTxTaskState(ITxTaskStateCallBack listener) {
        StandIn.maybeFail("getTxTaskState");
        StandIn.soon(() -> {
            boolean today;
            synchronized (this) {
                today = withdrawnToday;
            }
            String tasks = "[{\"CurMoney\":30,\"NeedCount\":3,\"Status\":0,\"TaskType\":1,\"TotalCount\":1},"
                    + "{\"CurMoney\":50,\"NeedCount\":5,\"Status\":0,\"TaskType\":2,\"TotalCount\":0}]";
            if (listener != null) listener.onTaskCallBack(today, tasks);
        });
    }

    public synchronized void getTaskReward(int taskCode, int param, boolean isDouble) {
        coins += (isDouble ? 2 : 1) * 100;
    }

    /** The rapid-tap red packet: a tenth of a yuan. */
    public void getTaskRewardA() {
        StandIn.soon(() -> credit(0.1, false));
    }

    public synchronized int getCoins() {
        return coins;
    }

    /** The coins' value in yuan as the SDK counts it. */
    public synchronized int getAmount() {
        return coins / 10000;
    }

    public int getYsdkSwitch() {
        return Integer.parseInt(StandIn.property("ysdk", "1"));
    }

    private synchronized IMoneyChangedListener moneyListener() {
        return moneyListener;
    }

    // The local service's rule: a big first grant, then small ones, tiny ones near the threshold.
    private synchronized double grant(double smallMin, double smallMax) {
        if (totalMoney >= TINY_FROM) return 0.01;
        if (totalMoney >= SMALL_FROM) return Math.round((smallMin + random.nextDouble() * (smallMax - smallMin)) * 100) / 100.0;
        return FIRST_GRANT;
    }

    private void credit(double amount, boolean fromVideo) {
        double total;
        IMoneyChangedListener listener;
        synchronized (this) {
            totalMoney = Math.round((totalMoney + amount) * 100) / 100.0;
            total = totalMoney;
            listener = moneyListener;
        }
        if (listener != null) listener.onMoneyChanged(amount, total, fromVideo);
    }
}
