#include "document/consulta/frmcuentayorden.h"

#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/regional.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct CampoCuentayOrden {
    const char *dataField, *tag, *rotulo;
    int largo;
};
const CampoCuentayOrden CamposCuentayOrden[] = {
    {"FDESDE", "FECHA", "Fecha Desde:", 10},
    {"FHASTA", "FECHA", "Hasta:", 10},
    {"RUBROS", "TA_RUBROS", "Rubros:", 0},
    {"PROVEEDOR", "vt_proveedores", "Proveedor:", 0},
    {"UNEGOCIO", "V_TA_UNIDADNEGOCIO", "U.Negocio:", 0},
    {"FAMILIA", "V_TA_FAMILIAS", "Familia:", 0},
};

bool esFechaCuentayOrden(const QString &texto)
{
    const std::optional<QDateTime> f = Regional::leerFecha(texto.trimmed());
    return f && f->isValid();
}

} // namespace

FrmCuentayOrden::FrmCuentayOrden(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCuentayOrden"));
    setWindowTitle(QStringLiteral("Filtros de Carga"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    cmdAceptar = new QPushButton(QStringLiteral("[F2] Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdSalir = new QPushButton(QStringLiteral("[Esc] Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton *b : {cmdAceptar, cmdSalir})
        b->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);
    botones->addStretch();

    auto *marco = new QGroupBox(QStringLiteral("Filtros de Selección"), this);
    auto *formulario = new QFormLayout(marco);
    for (const CampoCuentayOrden &c : CamposCuentayOrden) {
        auto *caja = new QLineEdit(marco);
        caja->setObjectName(QStringLiteral("txtFields%1").arg(txtFields.size()));
        caja->setProperty("DataField", QString::fromLatin1(c.dataField));
        caja->setProperty("Tag", QString::fromLatin1(c.tag));
        if (c.largo > 0)
            caja->setMaxLength(c.largo);
        formulario->addRow(QString::fromUtf8(c.rotulo), caja);
        txtFields.push_back(caja);
    }
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(botones);
    disposicion->addWidget(marco);

    // Start date, end date, groups, family, supplier, business unit, then the buttons.
    QWidget *orden[] = {txtFields[0], txtFields[1], txtFields[2], txtFields[5],
                        txtFields[3], txtFields[4], cmdAceptar,   cmdSalir};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i], orden[i + 1]);
    txtFields[0]->setFocus(Qt::OtherFocusReason);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
}

QLineEdit *FrmCuentayOrden::campo(const QString &dataField) const
{
    for (QLineEdit *c : txtFields)
        if (c->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void FrmCuentayOrden::cmdAceptar_Click()
{
    const auto texto = [this](const char *dataField) { return campo(QLatin1String(dataField))->text(); };
    FDesde = texto("FDESDE");
    FHasta = texto("FHASTA");
    Rubros = texto("RUBROS");
    Proveedor = texto("PROVEEDOR");
    UNegocio = texto("UNEGOCIO");
    Familia = texto("FAMILIA").remove(u' ');
    if (esFechaCuentayOrden(FHasta) && esFechaCuentayOrden(FDesde)) {
        accept();
        return;
    }
    Dialogos::MsgBox(QStringLiteral("Debe ingresar un formato de fecha válido!!!"), vbOKOnly + vbInformation,
                     QStringLiteral("Aviso al Usuario"));
}

void FrmCuentayOrden::cmdSalir_Click()
{
    FDesde.clear();
    FHasta.clear();
    reject();
}

void FrmCuentayOrden::keyPressEvent(QKeyEvent *ev)
{
    if (ev->key() == Qt::Key_F2) {
        cmdAceptar_Click();
        return;
    }
    if (ev->key() == Qt::Key_Escape) {
        cmdSalir_Click();
        return;
    }
    QDialog::keyPressEvent(ev);
}
