#pragma once
// The tab control of the sales form's line area (SSTab1) as the control totals read it: the form
// fills one of these with each tab's caption and visibility before it asks for the totals. Tabs:
// 0 tasks, 1 articles, 2 other concepts, 3 the control totals.
//
//   PestanasDocumento tabs({QStringLiteral("&Tareas"), QStringLiteral("&Articulos"),
//                           QStringLiteral(" &Otros Conceptos"), QStringLiteral("&Totalizador")});
//   tabs.Tabs[0].Visible = false;   // a document type without task lines

#include <QList>
#include <QString>
#include <QStringList>

class PestanasDocumento {
public:
    struct Pestana {
        QString Caption;
        bool Visible = true;
    };

    PestanasDocumento() = default;
    // One visible tab per caption.
    explicit PestanasDocumento(const QStringList &captions);

    QList<Pestana> Tabs;

    // A tab number outside the control raises ErrorVB 381, as the control does.
    QString TabCaption(int Index) const;
    bool TabVisible(int Index) const;
};
