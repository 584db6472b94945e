// The sales form checks its whole document before a save: the form's own field validation runs over
// the header with the mandatory fields enforced, and what the check changed shows on the form.
#include "document/grilla/columnas_grilla.h"
#include "sales/arranque/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/frmmvvadoza.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

class FrmMvVadozaDatosValidos : public prueba::ConEsquema {};

TEST_F(FrmMvVadozaDatosValidos, ElPaseDeEncabezadoExigeLosCamposObligatorios)
{
    DialogosDePrueba dialogos;
    FrmMvVadoza f;
    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"))};
    f.estado.SeleccionaTC(0);
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("SUCURSAL")))].Text =
        QStringLiteral("7");
    for (int i = 0; i < 3; ++i)
        dialogos->responder(vbOK);
    EXPECT_FALSE(f.DatosValidos());
    QStringList textos;
    for (const DialogoVisto &v : dialogos->vistos())
        textos << v.texto;
    EXPECT_EQ(textos, QStringList({QStringLiteral("Se debe informar el Campo: CUENTA"),
                                   QStringLiteral("Debe informar el numero del Comprobante!"),
                                   QStringLiteral("Debe informar la Letra del Comprobante!")}));
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_FALSE(f.estado.mValidacionFinal);
    // The padded point of sale shows in its box.
    EXPECT_EQ(f.txtfields[7]->text(), u"0007");
}

TEST_F(FrmMvVadozaDatosValidos, UnaCuentaSinValidarSeRechaza)
{
    DialogosDePrueba dialogos;
    FrmMvVadoza f;
    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    f.estado.SeleccionaTC(0);
    f.estado.txtfields[0].Text = QStringLiteral("C001");
    f.validacion->mCuentaValidada = QStringLiteral("C002");
    dialogos->responder(vbOK);
    EXPECT_FALSE(f.DatosValidos());
    EXPECT_EQ(dialogos->ultimo().texto, u"VALIDE LA CUENTA ANTES DE GRABAR");
    EXPECT_TRUE(f.estado.mHayError);
}

} // namespace
