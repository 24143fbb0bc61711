package com.tovo;

/** Cash changes: one call per cash video or red packet; onNoMoneyClose when a cash video ends unrewarded. */
public interface IMoneyChangedListener {
    void onMoneyChanged(double cur, double total, boolean fromVideo);

    void onNoMoneyClose();
}
