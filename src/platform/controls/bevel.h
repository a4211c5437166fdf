// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace platform {

// Draws etched separator lines or a raised box, in the button shadow and highlight colours.
class TBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)

public:
    enum Shape { TopLine, LeftLine, RaisedBox };
    Q_ENUM(Shape)

    explicit TBevel(QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape = RaisedBox;
};

} // namespace platform
