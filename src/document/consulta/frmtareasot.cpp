#include "document/consulta/frmtareasot.h"

#include "platform/tozijix2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char *const ColumnasTareasOT[] = {"IDTAREA", "Descripcion", "Horas", "Total", "IdComprobante"};

// A column's text of the current row, null-safe; a column the recordset lacks reads empty.
QString textoTareaOT(ADODB::Recordset &rs, const QString &columna)
{
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(columna, Qt::CaseInsensitive) == 0)
            return ToziJix2::ValorNoNulo(rs.Fields(i).Value()).textoNoNulo().trimmed();
    return QString();
}

} // namespace

FrmTareasOT::FrmTareasOT(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTareasOT"));
    setWindowTitle(QStringLiteral("Tareas de la Orden de Trabajo"));
    Lista = new QTableWidget(0, int(std::size(ColumnasTareasOT)) + 1, this);
    Lista->setObjectName(QStringLiteral("Lista"));
    QStringList titulos{QString()};
    for (const char *c : ColumnasTareasOT)
        titulos << QString::fromLatin1(c);
    Lista->setHorizontalHeaderLabels(titulos);
    Lista->verticalHeader()->hide();
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CmdMarcarTodo = new QPushButton(QStringLiteral("Marcar Todo"), this);
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdMarcarTodo);
    botones->addStretch();
    botones->addWidget(CmdOK);
    botones->addWidget(CmdCerrar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(Lista);
    disposicion->addLayout(botones);
    resize(700, 400);

    connect(CmdMarcarTodo, &QPushButton::clicked, this, [this] {
        for (int f = 0; f < Lista->rowCount(); ++f)
            Lista->item(f, 0)->setCheckState(Qt::Checked);
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        QList<qint64> tildados;
        for (int f = 0; f < Lista->rowCount(); ++f)
            if (Lista->item(f, 0)->checkState() == Qt::Checked)
                tildados << m_ids.value(f);
        Whr = ArmaWhr(tildados);
        accept();
    });
    connect(CmdCerrar, &QPushButton::clicked, this, [this] {
        Whr.clear();
        reject();
    });
}

void FrmTareasOT::Cargar(ADODB::Recordset &rs)
{
    Lista->setRowCount(0);
    m_ids.clear();
    Whr.clear();
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
        const int f = Lista->rowCount();
        Lista->insertRow(f);
        m_ids << ToziJix2::TextoAEntero(textoTareaOT(rs, QStringLiteral("id")));
        auto *tilde = new QTableWidgetItem;
        tilde->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tilde->setCheckState(Qt::Unchecked);
        Lista->setItem(f, 0, tilde);
        int c = 1;
        for (const char *columna : ColumnasTareasOT)
            Lista->setItem(f, c++, new QTableWidgetItem(textoTareaOT(rs, QString::fromLatin1(columna))));
    }
}

QString FrmTareasOT::ArmaWhr(const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return QString();
    QString whr = QStringLiteral(" and (") + QStringLiteral(" id = ") + QString::number(ids.first());
    for (qsizetype i = 1; i < ids.size(); ++i)
        whr += QStringLiteral(" or ") + QStringLiteral(" id = ") + QString::number(ids[i]);
    return whr + QStringLiteral(") ");
}
