// The letter of a fiscal invoice whose number a stored one holds, with the program's move of the
// renumbering, on the engine of this run: answered Yes, the stored invoice goes to the point of sale
// SucursalRenumerada gives; a move refused comes back in the validation's one box with its reason.
#include "app/ganchos_programa.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_numero.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Each test stores invoices with guardada, scripts the answers to the boxes, then types a letter
// with letra, which runs the field validation v over the form state f. The branch object r, which
// v's setup returns, carries the state and services that the number rules use. The checks then
// read the boxes shown and the rows left in the database.
class RenumeracionVentas : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        instalarGanchosDelPrograma();
        // The scripted dialogs in place of the program's.
        dialogos = std::make_unique<DialogosDePrueba>();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        // Every setting reads as one blank, so no test depends on a stored configuration.
        v.cfg = [](const QString &) { return QStringLiteral(" "); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        r = RamasNumero::instalar(v);
        r->estado.mEnControladorFiscal = true;
        // The move is the program's own, so a Yes answer changes real rows that facturas can
        // count.
        r->servicios.GeneraFacturaEnBaseAOtra = movimientoGrabado();
        // Together with the letter B these give the key 000100000010B, the one the tests store
        // beforehand.
        campo("SUCURSAL") = QStringLiteral("0001");
        campo("NUMERO") = QStringLiteral("00000010");
    }
    void TearDown() override
    {
        // The scripted dialogs go before the base teardown instead of waiting for the fixture's
        // destructor.
        dialogos.reset();
        prueba::ConEsquema::TearDown();
    }
    QString &campo(const char *dataField)
    {
        // The reference lets callers write straight into the form's state. A negative index would
        // become a huge one in the cast, and at() would reject it.
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    bool letra(const QString &texto)
    {
        // The letter must be in the field before the validation runs. The result is true when the
        // validation leaves no error in the form.
        campo("LETRA") = texto;
        CampoTxtfields caja(f, f.IndiceCampo(QStringLiteral("LETRA")));
        v.CampoValida(caja);
        return !f.mHayError;
    }
    void guardada(const QString &id)
    {
        // The key is cut by position: 000100000010B gives branch 0001, number 00000010 and letter
        // B.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                           "LETRA, FECHA, CUENTA, ANULADA) VALUES ('FC', ?, 0, ?, ?, ?, ?, 'C001', 0)"),
            {Valor(id), Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12)),
             Valor(QDateTime(QDate(2025, 3, 15), QTime(0, 0)))});
        // The accounting entry carries the same type, branch, number and letter as the invoice.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Secuencia, "
                           "Fecha) VALUES ('FC', ?, ?, ?, '1.1', 1, ?)"),
            {Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12)),
             Valor(QDateTime(QDate(2025, 3, 15), QTime(0, 0)))});
    }
    int facturas(const QString &id)
    {
        // COUNT gives one row even when nothing matches, so taking the first row holds for zero
        // invoices too.
        return prueba::filasDe(db->gCnn(),
                               QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE WHERE IDCOMPROBANTE = ?"),
                               {Valor(id)})[0]
            .value(QStringLiteral("N"))
            .CLng();
    }

    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    std::shared_ptr<RamasNumero> r;
    std::unique_ptr<DialogosDePrueba> dialogos;
};

TEST_F(RenumeracionVentas, LaGuardadaSeMueveAOtroPuntoDeVenta)
{
    guardada(QStringLiteral("000100000010B"));
    (*dialogos)->responder(vbYes);
    EXPECT_TRUE(letra(QStringLiteral("B")));
    ASSERT_EQ((*dialogos)->vistos().size(), 1);
    EXPECT_TRUE((*dialogos)->vistos()[0].texto.contains(u"ya se encuentra registrado"));
    EXPECT_EQ(SucursalRenumerada(QStringLiteral("0001"), false), u"1001");
    // Zero under the old key and one under the new show a move, not a copy.
    EXPECT_EQ(facturas(QStringLiteral("000100000010B")), 0);
    EXPECT_EQ(facturas(QStringLiteral("100100000010B")), 1);
}

TEST_F(RenumeracionVentas, UnMovimientoRechazadoRechazaLaLetraEnUnaCaja)
{
    guardada(QStringLiteral("000100000010B"));
    // This invoice already holds the key the move would give the first one, 1001 in place of 0001,
    // so the move has to fail.
    guardada(QStringLiteral("100100000010B"));
    (*dialogos)->responder(vbYes);
    (*dialogos)->responder(vbOK);
    EXPECT_FALSE(letra(QStringLiteral("B")));
    // The first box is the question answered Yes, the second the refusal with its reason.
    ASSERT_EQ((*dialogos)->vistos().size(), 2);
    const QString caja = (*dialogos)->vistos()[1].texto;
    EXPECT_TRUE(caja.startsWith(u"No se pudo renumerar el Comprobante FC")) << caja.toStdString();
    EXPECT_TRUE(caja.contains(u"EL NUEVO COMPROBANTE FC 100100000010B YA EXISTE!!!")) << caja.toStdString();
    // A refused move leaves the stored invoice under its old key.
    EXPECT_EQ(facturas(QStringLiteral("000100000010B")), 1);
}

} // namespace
