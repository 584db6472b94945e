#include "viewer/ordenes_trabajo/frmgenerar.h"

#include "viewer/ordenes_trabajo/generar_cpte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct CajaGenerar {
    const char *campo;
    int largo;
};
constexpr CajaGenerar CajasFrmGenerar[6] = {{"SUCURSAL", 4},  {"NUMERO", 8},  {"LETRA", 1},
                                            {"SUCURSALp", 4}, {"NUMEROp", 8}, {"LETRAp", 1}};
} // namespace

FrmGenerar::FrmGenerar(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmGenerar"));
    setWindowTitle(QStringLiteral("Generar comprobantes"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *vertical = new QVBoxLayout(this);
    lblTitulo.resize(5);
    for (int i = 0; i < 5; ++i) {
        lblTitulo[size_t(i)] = new QLabel(this);
        lblTitulo[size_t(i)]->setObjectName(QStringLiteral("lblTitulo_%1").arg(i));
    }
    QFont negrita = lblTitulo[1]->font();
    negrita.setBold(true);
    lblTitulo[1]->setFont(negrita);
    lblTitulo[4]->setText(QStringLiteral("Nº  O. de Trabajo :"));
    lblTitulo[0]->setText(QStringLiteral("Nº  Presupuesto :"));
    lblTitulo[2]->setText(QStringLiteral("Esta opcion genera una Orden de Trabajo y/o  Presupuesto.  Con la "
                                         "misma informacion de la recepcion. "
                                         "Debe tildar los comprobantes a generar. El sistema propone la "
                                         "misma numeracion que la recepcion, esta "
                                         "puede ser cambiada"));
    lblTitulo[2]->setWordWrap(true);
    lblTitulo[2]->setAlignment(Qt::AlignCenter);
    QFont cursiva = lblTitulo[2]->font();
    cursiva.setItalic(true);
    lblTitulo[2]->setFont(cursiva);
    lblTitulo[3]->hide();
    vertical->addWidget(lblTitulo[1]);

    auto *grilla = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto *caja = new QLineEdit(this);
        caja->setObjectName(QStringLiteral("TxtFields_%1").arg(i));
        caja->setProperty("DataField", QString::fromLatin1(CajasFrmGenerar[i].campo));
        caja->setMaxLength(CajasFrmGenerar[i].largo);
        connect(caja, &QLineEdit::returnPressed, this, [this, i] { TxtFields_Enter(i); });
        TxtFields.push_back(caja);
    }
    for (int i = 0; i < 2; ++i) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("Chktc_%1").arg(i));
        Chktc.push_back(c);
    }
    grilla->addWidget(lblTitulo[4], 0, 0);
    grilla->addWidget(lblTitulo[0], 1, 0);
    for (int fila = 0; fila < 2; ++fila) {
        for (int k = 0; k < 3; ++k)
            grilla->addWidget(TxtFields[size_t(fila * 3 + k)], fila, k + 1);
        grilla->addWidget(Chktc[size_t(fila)], fila, 4);
    }
    vertical->addLayout(grilla);
    vertical->addWidget(lblTitulo[2]);
    LBLMENSAJE = new QLabel(QStringLiteral("."), this);
    LBLMENSAJE->setObjectName(QStringLiteral("LBLMENSAJE"));
    LBLMENSAJE->setAlignment(Qt::AlignCenter);
    vertical->addWidget(LBLMENSAJE);
    auto *botones = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("GENERAR"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("CERRAR"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdOK, cmdCancel}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    vertical->addLayout(botones);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void FrmGenerar::Form_Load()
{
    lblTitulo[1]->setText(QStringLiteral("RECEPCION N° ") + NroRec);
    const Visor::CajasGenerar c = Visor::CajasDe(NroOT, NroPres);
    const QString textos[6] = {c.SUCURSAL, c.NUMERO, c.LETRA, c.SUCURSALp, c.NUMEROp, c.LETRAp};
    for (int i = 0; i < 6; ++i)
        TxtFields[size_t(i)]->setText(textos[i]);
    Chktc[0]->setChecked(true);
    Chktc[1]->setChecked(true);
}

void FrmGenerar::TxtFields_Enter(int Index)
{
    const int largo = CajasFrmGenerar[Index].largo;
    if (largo > 1)
        TxtFields[size_t(Index)]->setText(Visor::RellenarCeros(TxtFields[size_t(Index)]->text(), largo));
    focusNextChild();
}

void FrmGenerar::cmdOK_Click()
{
    Visor::CajasGenerar c;
    c.SUCURSAL = TxtFields[0]->text();
    c.NUMERO = TxtFields[1]->text();
    c.LETRA = TxtFields[2]->text();
    c.SUCURSALp = TxtFields[3]->text();
    c.NUMEROp = TxtFields[4]->text();
    c.LETRAp = TxtFields[5]->text();
    c.ot = Chktc[0]->isChecked();
    c.pr = Chktc[1]->isChecked();
    Visor::PropuestaGenerar p{NroRec, NroOT, NroPres, Cuenta};
    Visor::GenerarDesdeRecepcion(NroRec, Cuenta, c, p, [this](const QString &t) { LBLMENSAJE->setText(t); });
    const QString textos[6] = {c.SUCURSAL, c.NUMERO, c.LETRA, c.SUCURSALp, c.NUMEROp, c.LETRAp};
    for (int i = 0; i < 6; ++i)
        TxtFields[size_t(i)]->setText(textos[i]);
    NroOT = p.NroOT;
    NroPres = p.NroPres;
}

void FrmGenerar::cmdCancel_Click()
{
    for (QLineEdit *t : TxtFields)
        t->clear();
    hide();
    done(QDialog::Rejected);
}

void FrmGenerar::reject()
{
    cmdCancel_Click();
}
