#pragma once
// A list view's small-image list, as far as the views use it: its height, which is the
// row height of every view that shows the list. Several views may share one list; each
// lays out its rows again when the height changes, so painting never has to look.

#include <QObject>

class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(int Height) : height_(Height) {}

    int Height() const { return height_; }
    // Announces a change of height; setting the same height again announces nothing.
    void SetHeight(int Height);

signals:
    void HeightChanged(int Height);

private:
    int height_;
};
