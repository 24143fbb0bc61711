package com.tovo;

/** A withdrawal's answer; msg says why it failed. */
public interface IWxtxCallBack {
    void onSuccess();

    void onFail(String msg);
}
