/*
 * Builds the filter dialog from a table of boxes and hands the typed filters back through public
 * members. Each box carries its column name and its lookup tag as dynamic properties: campo()
 * finds a box by the first, cmdConsultar_Click picks the lookup by the second. Actual, kept by the
 * focus events and by txtFields_KeyDown, is what links F5 to the right box. Keys pressed in a box
 * go first through eventFilter, which handles moves between boxes; the function keys and Esc reach
 * the dialog's keyPressEvent and run the same methods as the buttons.
 */
#include "document/consulta/frmcuentayorden.h"

#include "lookup/lib_clscons3.h"
#include "platform/regional.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"

#include <algorithm>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A largo of 0 leaves the box without a length limit. rotulo is read as UTF-8, the other two texts
// as Latin-1, so accents belong in rotulo alone.
struct CampoCuentayOrden {
    const char *dataField, *tag, *rotulo;
    int largo;
};
// The position here is the box's index in txtFields, and two other lists rely on it: the tab order
// in the constructor and orden in txtFields_KeyDown. A row moved or inserted means changing both.
// The tags are compared ignoring case, so "vt_proveedores" matches the "VT_PROVEEDORES" branch of
// the lookup.
const CampoCuentayOrden CamposCuentayOrden[] = {
    {"FDESDE", "FECHA", "Fecha Desde:", 10},
    {"FHASTA", "FECHA", "Hasta:", 10},
    {"RUBROS", "TA_RUBROS", "Rubros:", 0},
    {"PROVEEDOR", "vt_proveedores", "Proveedor:", 0},
    {"UNEGOCIO", "V_TA_UNIDADNEGOCIO", "U.Negocio:", 0},
    {"FAMILIA", "V_TA_FAMILIAS", "Familia:", 0},
};

// Two tests, because a text can fail to give a value and a value can still be an invalid
// QDateTime. Blanks around the text are ignored for the test only; the members keep what was
// typed.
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
    cmdConsultar = new QPushButton(QStringLiteral("[F5] Consultar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    cmdSalir = new QPushButton(QStringLiteral("[Esc] Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them while the operator is filling in the boxes.
    for (QPushButton *b : {cmdAceptar, cmdConsultar, cmdSalir})
        b->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdConsultar);
    botones->addWidget(cmdSalir);
    botones->addStretch();

    auto *marco = new QGroupBox(QStringLiteral("Filtros de Selección"), this);
    auto *formulario = new QFormLayout(marco);
    for (const CampoCuentayOrden &c : CamposCuentayOrden) {
        auto *caja = new QLineEdit(marco);
        // The size is read before the push_back below, so the name's number equals the box's
        // index: txtFields0 to txtFields5.
        caja->setObjectName(QStringLiteral("txtFields%1").arg(txtFields.size()));
        caja->setProperty("DataField", QString::fromLatin1(c.dataField));
        caja->setProperty("Tag", QString::fromLatin1(c.tag));
        if (c.largo > 0)
            caja->setMaxLength(c.largo);
        formulario->addRow(QString::fromUtf8(c.rotulo), caja);
        // Without the filter the line edit would take Enter and the arrows itself, and neither the
        // moves between boxes nor the cyan mark would work.
        caja->installEventFilter(this);
        txtFields.push_back(caja);
    }
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(botones);
    disposicion->addWidget(marco);

    // Start date, end date, groups, family, supplier, business unit, then the buttons.
    QWidget *orden[] = {txtFields[0], txtFields[1], txtFields[2], txtFields[5], txtFields[3],
                        txtFields[4], cmdAceptar,   cmdConsultar, cmdSalir};
    // Links each widget to the one after it; nine widgets give eight pairs. The boxes' part of the
    // order, 0, 1, 2, 5, 3, 4, must stay equal to the one in txtFields_KeyDown, or Tab and Enter
    // would lead to different boxes.
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i], orden[i + 1]);
    txtFields[0]->setFocus(Qt::OtherFocusReason);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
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
    // Uses the result of campo() without a null test, so each name asked for below has to exist in
    // CamposCuentayOrden.
    const auto texto = [this](const char *dataField) { return campo(QLatin1String(dataField))->text(); };
    FDesde = texto("FDESDE");
    FHasta = texto("FHASTA");
    Rubros = texto("RUBROS");
    Proveedor = texto("PROVEEDOR");
    UNegocio = texto("UNEGOCIO");
    // The families' lookup joins its codes with a comma and a blank; "01, 02" in the box becomes
    // "01,02" in the member.
    Familia = texto("FAMILIA").remove(u' ');
    if (esFechaCuentayOrden(FHasta) && esFechaCuentayOrden(FDesde)) {
        accept();
        return;
    }
    Dialogos::MsgBox(QStringLiteral("Debe ingresar un formato de fecha válido!!!"), vbOKOnly + vbInformation,
                     QStringLiteral("Aviso al Usuario"));
}

// The usage in the header tells a cancel by an empty FDesde and not by the dialog's result, so the
// clearing must go together with reject(). The other four members are left as they are.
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
    // Has to be caught before the base class, whose own Esc handling rejects the dialog without
    // emptying the dates.
    if (ev->key() == Qt::Key_Escape) {
        cmdSalir_Click();
        return;
    }
    if (ev->key() == Qt::Key_F5) {
        cmdConsultar_Click();
        return;
    }
    QDialog::keyPressEvent(ev);
}

bool FrmCuentayOrden::eventFilter(QObject *objeto, QEvent *evento)
{
    for (std::size_t i = 0; i < txtFields.size(); ++i) {
        QLineEdit *caja = txtFields[i];
        if (objeto != caja)
            continue;
        // The focus branches only add to the event: it still goes on to the base filter and to the
        // box, which needs it for its cursor.
        if (evento->type() == QEvent::FocusIn) {
            caja->setStyleSheet(QStringLiteral("background: cyan;"));
            caja->selectAll();
            Actual = int(i);
        } else if (evento->type() == QEvent::FocusOut) {
            caja->setStyleSheet(QStringLiteral("background: white;"));
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            // Translates Qt keys to the codes txtFields_KeyDown expects; 0 means the key does not
            // move between boxes. Tab gives 0 and goes on to the key filter below.
            const int codigo = tecla == Qt::Key_Return || tecla == Qt::Key_Enter ? 13
                               : tecla == Qt::Key_Up                             ? 38
                               : tecla == Qt::Key_Down                           ? 40
                                                                                 : 0;
            if (codigo != 0) {
                txtFields_KeyDown(int(i), codigo);
                return true;
            }
            // The box's key filter may change or cancel a typed character.
            if (ToziJix2::FiltraTeclaEnCaja(txtFields[i], static_cast<QKeyEvent *>(evento)))
                return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCuentayOrden::txtFields_KeyDown(int indice, int KeyCode)
{
    Actual = indice;
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    // The boxes in their tab order.
    static const int orden[] = {0, 1, 2, 5, 3, 4};
    const auto *p = std::find(std::begin(orden), std::end(orden), indice);
    if (p == std::end(orden))
        return;
    // Works on the position in the tab order, not on the box's index. Enter in box 2 goes from
    // position 2 to 3, which is box 5; Up from box 5 goes back to box 2.
    const qsizetype destino = (p - std::begin(orden)) + (KeyCode == TeclasVB::TeclaArriba ? -1 : 1);
    // Up in the first box leaves the focus where it is.
    if (destino < 0)
        return;
    if (destino >= qsizetype(std::size(orden))) {
        cmdAceptar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Set here as well as on FocusIn, because that event does not arrive while the window is
    // inactive, and F5 must still act on the new box.
    Actual = orden[destino];
    txtFields[std::size_t(Actual)]->setFocus(Qt::OtherFocusReason);
}

void FrmCuentayOrden::cmdConsultar_Click()
{
    if (Actual < 0 || Actual >= int(txtFields.size()))
        return;
    // Kept apart from Actual, which focus events can change while a lookup has its own window
    // open; the result and the final move must belong to the box the lookup began with.
    const int indice = Actual;
    QLineEdit *caja = txtFields[std::size_t(indice)];
    const QString tag = caja->property("Tag").toString();
    const auto es = [&tag](const char *t) { return tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; };
    // Every failing statement of the lookup is passed over.
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cmdConsultar_Click"));
    Lib_ClsCons3 &c = gLib_ClsCons3();
    QString busqueda, where;
    // Several choices: the trimmed values joined, or the box as it was when the lookup was cancelled.
    const auto varios = [&](const QString &sql, const char *campo, bool arbol, const QString &separador) {
        // Stays null when the step fails before its last line, and the box is then not touched. A
        // list that is present but has no values does empty the box.
        RefColeccion valores;
        t.paso([&] {
            c.Checks = true;
            c.CampoDevuelto = QLatin1String(campo);
            c.ConsultaSearch(sql, c.CmpsDevueltos, QString(), busqueda, where, QString(), arbol,
                             arbol ? caja->text() : QString());
            valores = c.Valores;
        });
        if (!valores)
            return;
        QStringList textos;
        for (const Valor &v : *valores)
            textos << v.textoNoNulo().trimmed();
        caja->setText(textos.join(separador));
    };
    if (es("V_TA_FAMILIAS")) {
        varios(QStringLiteral("SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA "),
               "IDFAMILIA", true, QStringLiteral(", "));
    } else if (es("FECHA")) {
        t.paso([&] { caja->setText(ToziJix2::PideFecha()); });
    } else if (es("VT_PROVEEDORES")) {
        // A cancelled lookup leaves the supplier as it was, as the other lookups do.
        QString codigo;
        // codigo lives outside the step, so a lookup that fails halfway leaves it empty and the
        // supplier is kept.
        t.paso([&] {
            c.CampoDevuelto = QStringLiteral("codigo");
            c.ConsultaSearch(QStringLiteral("VT_PROVEEDORES"), c.CmpsDevueltos, QString(), busqueda, where);
            codigo = c.ValorDevuelto.textoNoNulo().trimmed();
        });
        if (!codigo.isEmpty())
            caja->setText(codigo);
    } else if (es("V_TA_UNIDADNEGOCIO")) {
        varios(QStringLiteral("V_TA_UNIDADNEGOCIO"), "CODIGO", false, QStringLiteral(","));
    } else if (es("TA_RUBROS")) {
        varios(QStringLiteral("V_TA_RUBROS"), "IDRUBRO", false, QStringLiteral(","));
    }
    // Ends as if Enter had been pressed in the box: the focus moves on to the next one, also after
    // a cancelled lookup or a tag that matched no branch.
    txtFields_KeyDown(indice, 13);
}
