// The sales form checks its whole document before a save: the form's own field validation runs over
// the header with the mandatory fields enforced, and what the check changed shows on the form.
#include "document/grilla/columnas_grilla.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

// Runs the form's check before saving, DatosValidos, on forms that are created but neither loaded
// nor shown. Each test writes the document straight into the state held by marco, queues the
// operator's answers, runs the check, then reads the messages and the error flag.
class FrmMvVadozaDatosValidos : public prueba::ConEsquema {};

TEST_F(FrmMvVadozaDatosValidos, ElPaseDeEncabezadoExigeLosCamposObligatorios)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"))};
    Vadoza::marco(f).estado.SeleccionaTC(0);
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("SUCURSAL")))]
        .Text = QStringLiteral("7");
    // One answer for each of the three messages expected below, queued beforehand because
    // DatosValidos asks while it runs.
    for (int i = 0; i < 3; ++i)
        dialogos->responder(vbOK);
    EXPECT_FALSE(Vadoza::grabacion(f).DatosValidos());
    QStringList textos;
    for (const DialogoVisto &v : dialogos->vistos())
        textos << v.texto;
    // Comparing the whole list fixes both number and order: a missing account does not stop the
    // check, which still reaches the number and the letter.
    EXPECT_EQ(textos, QStringList({QStringLiteral("Se debe informar el Campo: CUENTA"),
                                   QStringLiteral("Debe informar el numero del Comprobante!"),
                                   QStringLiteral("Debe informar la Letra del Comprobante!")}));
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    EXPECT_FALSE(Vadoza::marco(f).estado.mValidacionFinal);
    // The padded point of sale shows in its box.
    EXPECT_EQ(Vadoza::encabezado(f).txtfields[7]->text(), u"0007");
}

TEST_F(FrmMvVadozaDatosValidos, UnaCuentaSinValidarSeRechaza)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    Vadoza::marco(f).estado.SeleccionaTC(0);
    Vadoza::marco(f).estado.txtfields[0].Text = QStringLiteral("C001");
    // C001 in the header against C002 as the last validated account: this mismatch alone brings
    // the refusal.
    Vadoza::lineas(f).validacion->mCuentaValidada = QStringLiteral("C002");
    dialogos->responder(vbOK);
    EXPECT_FALSE(Vadoza::grabacion(f).DatosValidos());
    EXPECT_EQ(dialogos->ultimo().texto, u"VALIDE LA CUENTA ANTES DE GRABAR");
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
}

} // namespace
