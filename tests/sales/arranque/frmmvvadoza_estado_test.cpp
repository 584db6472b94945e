// The sales form's state: the header fields, FNTC on the selected item, the combo's selection and
// the type shortcuts.
#include "sales/comun/frmmvvadoza_estado.h"

#include "platform/errorvb.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Drives an EstadoVentas held in memory, with its outside actions replaced by lambdas that record
// what was saved as default and which header fields were validated. The tests pick a document type
// by index, by menu shortcut or by combo click, then read back the code FNTC gives, the caption
// and the flags. The cfg reader looks into ajustes at call time, so a test changes the
// configuration between two calls by inserting a key.
class Estado : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These flags are globals and outlive the fixture, so a test that ends on an electronic
        // type would otherwise hand its state to the next one.
        gEsCpteElectronico = gEsCpteMiPyme = false;
        // The tests choose by position: 0 is FC, 3 is EFC, 4 is ENC and 5 is NC. Reordering this
        // list changes what they select.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Remito Contado"), QStringLiteral("RM-C")),
                   ItemTC(QStringLiteral("Orden"), QStringLiteral("OT")),
                   ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC")),
                   ItemTC(QStringLiteral("E-Nota de Crédito"), QStringLiteral("ENC")),
                   ItemTC(QStringLiteral("Nota de Crédito"), QStringLiteral("NC"))};
        f.seams.GrabaDefecto = [this](const QString &k, const QString &v) { grabados.insert(k, v); };
        f.seams.CampoValida = [this](int campo) {
            validados << campo;
            return true;
        };
    }
    EstadoVentas f;
    QHash<QString, QString> grabados;
    QList<int> validados;
    QHash<QString, QString> ajustes;
    // A missing key reads as one blank, not as an empty string, so the code has to trim before it
    // decides that a setting is absent. The lookup is case-sensitive.
    LectorAjuste cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
};

TEST_F(Estado, CamposDeEncabezadoEnSuOrden)
{
    ASSERT_EQ(f.txtfields.size(), 35u);
    EXPECT_EQ(f.txtfields[0].DataField, QStringLiteral("CUENTA"));
    EXPECT_EQ(f.txtfields[34].DataField, QStringLiteral("CodigoMant"));
    EXPECT_EQ(f.IndiceCampo(QStringLiteral("sucursal")), 7);
    EXPECT_EQ(f.IndiceCampo(QStringLiteral("NoExiste")), -1);
}

TEST_F(Estado, FntcEscribeSucursalEnCadaLlamadaYLimpiaBanderas)
{
    f.lblTC = QStringLiteral("...");
    f.SeleccionaTC(1);
    EXPECT_EQ(f.lblTC, QStringLiteral("...")); // the applied type is not the type chosen
    EXPECT_TRUE(f.mEsRemitoProformaContado);
    f.txtfields[7].Text = QStringLiteral("0001");
    EXPECT_EQ(f.FNTC(), QStringLiteral("RM"));
    // FNTC is more than a getter: for RM-C it returns RM and overwrites the typed branch 0001 with
    // 9999.
    EXPECT_EQ(f.txtfields[7].Text, QStringLiteral("9999"));
    EXPECT_EQ(f.Caption, QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) +
                             QStringLiteral("REMITO CONTADO"));

    f.SeleccionaTC(3);
    EXPECT_TRUE(gEsCpteElectronico);
    f.SeleccionaTC(2);
    // The electronic flag set by EFC and the cash flag set by RM-C must both be down once a plain
    // type is current.
    EXPECT_EQ(f.FNTC(), QStringLiteral("OT"));
    EXPECT_FALSE(gEsCpteElectronico);
    EXPECT_FALSE(f.mEsRemitoProformaContado);
    EXPECT_FALSE(f.esElectronica);

    f.mModificacionFacturas = true;
    f.SeleccionaTC(3);
    // While invoices are being modified, choosing EFC no longer raises the electronic flag, unlike
    // the same choice above.
    EXPECT_FALSE(gEsCpteElectronico);
    EXPECT_TRUE(f.Caption.startsWith(QStringLiteral("MODIFICACION de Comprobantes")));
}

TEST_F(Estado, AtajosDeTipoGuardanElDefectoSoloDeFacturaYProforma)
{
    f.SeleccionaTC(2);
    f.MnuComprobante1_Click(0, cfg, QStringLiteral("caja1"), false);
    EXPECT_EQ(f.ListIndex, 0);
    // The key starts with the machine name in upper case: caja1 gives CAJA1_CUVX_CPTE_PC.
    EXPECT_EQ(grabados.value(QStringLiteral("CAJA1_CUVX_CPTE_PC")), QStringLiteral("FC"));
    EXPECT_EQ(validados, QList<int>{0});

    grabados.clear();
    ajustes.insert(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI"));
    f.MnuComprobante1_Click(2, cfg, QStringLiteral("caja1"), false);
    // With e-invoicing on, shortcut 2 selects the ENC item, yet FNTC reports its plain equivalent,
    // NC.
    EXPECT_EQ(f.FNTC(), QStringLiteral("NC"));
    EXPECT_EQ(CodigoDeItem(f.TextoTC()), QStringLiteral("ENC"));
    EXPECT_TRUE(grabados.isEmpty());

    f.MnuComprobante1_Click(0, cfg, QStringLiteral("caja1"), false);
    EXPECT_EQ(grabados.value(QStringLiteral("CAJA1_CUVX_CPTE_PC")), QStringLiteral("EFC"));

    // The proforma shortcut without the right: the message and nothing else.
    grabados.clear();
    DialogosDePrueba dialogos;
    // The answer is queued before the call because the message is shown inside it.
    dialogos->responder(vbOK);
    f.MnuComprobante1_Click(1, cfg, QStringLiteral("caja1"), false);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Opcion no Disponible!!"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(CodigoDeItem(f.TextoTC()), QStringLiteral("EFC"));
    EXPECT_TRUE(grabados.isEmpty());
}

TEST_F(Estado, ClickDelTipoConBotonesDelIniYPasosQueSiguenTrasUnError)
{
    QStringList pasos;
    f.seams.SucursalEFC = [&pasos] {
        // The step is recorded before it throws, which lets the list prove both that it ran and
        // that the later ones followed.
        pasos << QStringLiteral("SucursalEFC");
        throw ErrorVB(5, QStringLiteral("falla"));
    };
    f.seams.DetalleAplicacion = [&pasos] { pasos << QStringLiteral("DetalleAplicacion"); };
    f.seams.DetalleOn = [&pasos](bool activar) { pasos << QStringLiteral("DetalleOn %1").arg(activar); };
    // Section and key are joined with a slash. The section starts with the prefix given to
    // CmbTC_Click, and the key is the code from FNTC, so item ENC reads the NC entries.
    const QHash<QString, QString> ini{{QStringLiteral("PC|OPImpresionVadoza/FC"), QStringLiteral("1")},
                                      {QStringLiteral("PC|OPMensajeVadoza/FC"), QStringLiteral("uno")},
                                      {QStringLiteral("PC|OPMensajeVadoza/NC"), QStringLiteral("1")}};
    const EstadoVentas::LectorIni lector = [&ini](const QString &seccion, const QString &clave) {
        return ini.value(seccion + QLatin1Char('/') + clave);
    };

    // Without e-invoicing the electronic point of sale is not asked for.
    f.lblTC = QStringLiteral("RM");
    auto r = f.CmbTC_Click(0, cfg, lector, QStringLiteral("PC|OP"));
    EXPECT_EQ(f.FNTC(), QStringLiteral("FC"));
    EXPECT_EQ(f.lblTC, QStringLiteral("RM")); // the delivery note being invoiced stays applied
    EXPECT_FALSE(r.ConsultaEnabled);
    EXPECT_EQ(r.TbarImp1, 1);
    EXPECT_EQ(r.TbarImp5, 0); // a word reads as 0
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("DetalleAplicacion"), QStringLiteral("DetalleOn 0")}));

    // With it, a failing step does not stop the ones after it.
    pasos.clear();
    ajustes.insert(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("si"));
    r = f.CmbTC_Click(4, cfg, lector, QStringLiteral("PC|OP"));
    EXPECT_EQ(f.FNTC(), QStringLiteral("NC"));
    EXPECT_TRUE(gEsCpteElectronico);
    EXPECT_EQ(r.TbarImp1, 0); // a missing key is 0
    EXPECT_EQ(r.TbarImp5, 1);
    EXPECT_EQ(pasos, (QStringList{QStringLiteral("SucursalEFC"), QStringLiteral("DetalleAplicacion"),
                                  QStringLiteral("DetalleOn 0")}));
    EXPECT_TRUE(f.Caption.endsWith(QStringLiteral("E-NOTA DE CRÉDITO")));
}

TEST_F(Estado, BuscaCpteDefaultDeEstaComputadora)
{
    EXPECT_EQ(f.BuscaCpteDefault(cfg, QStringLiteral("caja1")), 0);
    ajustes.insert(QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI"));
    // With nothing saved for this machine, e-invoicing moves the default from item 0 to the EFC
    // item.
    EXPECT_EQ(f.BuscaCpteDefault(cfg, QStringLiteral("caja1")), 3); // "eFC"
    ajustes.insert(QStringLiteral("CAJA1_CUVX_CPTE_PC"), QStringLiteral(" nc "));
    // A saved code wins over the e-invoicing default. Blanks and case are ignored in the code and
    // in the machine name, so " nc " finds item 5.
    EXPECT_EQ(f.BuscaCpteDefault(cfg, QStringLiteral("Caja1 ")), 5);
    ajustes.insert(QStringLiteral("CAJA1_CUVX_CPTE_PC"), QStringLiteral("XX"));
    // A saved code that is not in the combo falls back to item 0, not to EFC at 3, although
    // e-invoicing is still on.
    EXPECT_EQ(f.BuscaCpteDefault(cfg, QStringLiteral("caja1")), 0);
    f.CmbTC.clear();
    EXPECT_EQ(f.BuscaCpteDefault(cfg, QStringLiteral("caja1")), -1);
}

} // namespace
