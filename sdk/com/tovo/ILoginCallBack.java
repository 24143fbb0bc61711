package com.tovo;

/** The wallet login's answer. */
public interface ILoginCallBack {
    void onSuccess(String url, String name, int coins, int number);

    void onFail();

    void onExit();
}
