#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace ui {

// Text made of runs with their own font, colour and baseline offset, built in code (never parsed
// from markup). An unset font or colour falls back to the showing view's own.
class StyledText {
public:
    struct Run {
        QString text;
        std::optional<QFont> font;
        std::optional<QColor> color;
        double baselineOffset = 0; // points; positive raises the run, negative lowers it
    };

    StyledText() = default;
    explicit StyledText(const QString& text) { append(text); }

    StyledText& append(const QString& text, std::optional<QColor> color = std::nullopt,
                       std::optional<QFont> font = std::nullopt, double baselineOffset = 0);
    const QList<Run>& runs() const { return runs_; }
    QString plainText() const;
    bool isEmpty() const { return plainText().isEmpty(); }
    bool operator==(const StyledText& other) const;

private:
    QList<Run> runs_;
};

} // namespace ui
