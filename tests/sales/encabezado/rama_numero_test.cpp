// The document key fields of the sales header (point of sale, number, letter) against stored
// documents, on the engine of this run. The books answer through the branch's seams.
#include "sales/encabezado/rama_numero.h"

#include "document/contabilidad/ast_contraasiento.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Each test types a point of sale, number or letter and leaves the field, with the number branch
// installed on the header's validation. Stored documents, applications and preparations are real
// rows, while numbering, the books and document loading are stubs that return what the fixture's
// members say or record their calls. The starting key is 0001 and 00000010, so letter B completes
// 000100000010B, the document that guardado stores.
class RamaNumero : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Factura Electronica"), QStringLiteral("eFC")),
                   ItemTC(QStringLiteral("Remito Contado"), QStringLiteral("RM-C"))};
        f.ListIndex = 0;
        v.cfg = [](const QString &) { return QStringLiteral(" "); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        // Records the flag and leaves NUMERO alone, so tests can tell both that a number was
        // requested and with which flag.
        v.servicios.AsignarNumeroComprobante = [this](bool reasignar) { asignados << reasignar; };
        r = RamasNumero::instalar(v);
        // Writes the proposed number even when librosOk makes it answer false, so a failed
        // proposal is told by the return value and not by an empty number.
        r->servicios.ProponeNumeroComprobante = [this](const QString &, const QString &, const QString &,
                                                       QString &nro, bool, const QString &) {
            nro = QStringLiteral("00000077");
            return librosOk;
        };
        // An empty mensajeLibro means the books accept the number; any other text is both the
        // refusal and its message.
        r->servicios.ValidaNumeroComprobante = [this](const QString &, const QString &, const QString &,
                                                      QString &, QString &m, const QString &) {
            m = mensajeLibro;
            return mensajeLibro.isEmpty();
        };
        r->servicios.CargaComprobante = [this](const QString &, const QString &id, bool &) {
            cargados << id;
        };
        campo("SUCURSAL") = QStringLiteral("0001");
        campo("NUMERO") = QStringLiteral("00000010");
    }
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // Leaves the field with the given text, keeps this call's dialogs in mensajes and clears them
    // from the recorder. True means the field was accepted, which can still come with a warning in
    // mensajes.
    bool salir(const char *dataField, const QString &texto)
    {
        campo(dataField) = texto;
        CampoTxtfields caja(f, f.IndiceCampo(QString::fromLatin1(dataField)));
        v.CampoValida(caja);
        mensajes.clear();
        for (const auto &d : dialogos->vistos())
            mensajes << d.texto;
        dialogos->limpiar();
        return !f.mHayError;
    }
    // Both parameters go into the statement as raw SQL, so a text value needs its own quotes: 'NP'
    // inside the string, against a bare NULL. The key is the point of sale in four digits, the
    // number in eight and the letter: 0001 + 00000010 + B.
    void guardado(const char *anulada, const char *tcOrigen = "NULL")
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                                "LETRA, ANULADA, TCORIGEN, COMPROBANTEORIGEN) VALUES ('FC', "
                                "'000100000010B', 0, '0001', '00000010', 'B', %1, %2, '000300000004X')")
                     .arg(QString::fromLatin1(anulada), QString::fromLatin1(tcOrigen)));
    }

    EstadoVentas f;
    bool carga = false;
    // Takes f and carga, so both must be declared before it.
    ValidacionCampos v{f, carga};
    std::shared_ptr<RamasNumero> r;
    bool librosOk = true;
    // Read by the deletion stub of the electronic test, to make it raise after it has deleted.
    bool falla = false;
    QString mensajeLibro;
    QList<bool> asignados;
    QStringList cargados, mensajes;
    DialogosDePrueba dialogos;
};

TEST_F(RamaNumero, PuntoDeVentaConCuatroCifrasYNumeroPropuesto)
{
    EXPECT_TRUE(salir("SUCURSAL", QStringLiteral("23")));
    EXPECT_EQ(campo("SUCURSAL"), u"0023");
    // An accepted point of sale also replaces the number with the one proposed by the books,
    // 00000077 in place of 00000010.
    EXPECT_EQ(campo("NUMERO"), u"00000077");
    // A zero and a text that is no number are both treated as a missing point of sale.
    for (const char *malo : {"0", "abc"}) {
        dialogos->responder(vbOK);
        EXPECT_FALSE(salir("SUCURSAL", QString::fromLatin1(malo))) << malo;
        EXPECT_EQ(mensajes.value(0), u"Debe Informar la sucursal de Comprobante");
    }
    // The cash delivery note ignores what was typed and takes 9999.
    f.ListIndex = 3;
    EXPECT_TRUE(salir("SUCURSAL", QStringLiteral("5")));
    EXPECT_EQ(campo("SUCURSAL"), u"9999");
    f.ListIndex = 0;
    librosOk = false;
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("SUCURSAL", QStringLiteral("3")));
    EXPECT_TRUE(mensajes.value(0).endsWith(u"\r\nVerifique las Tablas de Comprobantes"));
    // librosOk is still false here: when orders are being modified, a failed proposal no longer
    // blocks the field.
    f.mModificacionPedidos = true;
    EXPECT_TRUE(salir("SUCURSAL", QStringLiteral("3")));
}

TEST_F(RamaNumero, NumeroConOchoCifrasYCeroAsignadoEnElPaseElectronico)
{
    EXPECT_TRUE(salir("NUMERO", QStringLiteral("45")));
    EXPECT_EQ(campo("NUMERO"), u"00000045");
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("NUMERO", QStringLiteral("0")));
    EXPECT_EQ(mensajes.value(0), u"Debe Informar el Numero de Comprobante");
    // Zero is accepted once electronic mode and the final validation are both on, and the
    // numbering service is then called once, with false.
    v.mModoElectronico = true;
    f.mValidacionFinal = true;
    EXPECT_TRUE(salir("NUMERO", QStringLiteral("0")));
    EXPECT_EQ(asignados, QList<bool>{false});
}

TEST_F(RamaNumero, LetraYLibros)
{
    EXPECT_TRUE(salir("LETRA", QStringLiteral("b")));
    // The letter is remembered as typed, in lower case.
    EXPECT_EQ(r->estado.mUltimaLetra, u"b");
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QString()));
    EXPECT_EQ(mensajes.value(0), u"Debe Informar la letra del Comprobante");
    // The letter itself is valid, so the refusal comes from the books and their text is shown
    // unchanged.
    mensajeLibro = QStringLiteral("fuera del rango");
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0), u"fuera del rango");
}

TEST_F(RamaNumero, GuardadoAnuladoAvisaConSuUltimaAccion)
{
    guardado("1");
    // The action row supplies the terminal and both user names of the warning. The date is NULL,
    // so the message ends right after "el " instead of failing.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, PC, Usuario, SYSTEMUSER, "
                                 "FECHAHORA) VALUES ('FC', '000100000010B', 'CAJA1', 'ana', 'anula', NULL)"));
    dialogos->responder(vbOK);
    // Outside electronic mode a cancelled document gives a warning and the letter is still
    // accepted.
    EXPECT_TRUE(salir("LETRA", QStringLiteral("B")));
    // "Redana" is the fixed text "Red" followed directly by the user "ana"; the system user comes
    // after it in parentheses.
    EXPECT_EQ(mensajes.value(0),
              u"El Comprobante Fue Anulado Previamente en la Terminal CAJA1 Por el Usuario "
              u"de Redana (anula) el ");
}

TEST_F(RamaNumero, AnuladoElectronicoSeBorraEnUnaTransaccionOQuedaEntero)
{
    guardado("1");
    v.mModoElectronico = true;
    // The header holds the electronic type eFC, but the stored document is FC, and the expected
    // log and message below also name FC.
    f.ListIndex = 2;
    // The quote in the account must reach the action row intact, so it would break a statement
    // that pasted the value in as it is.
    campo("CUENTA") = QStringLiteral("C'1");
    // The deletion tells its statements, then deletes; a failure raises after the delete.
    r->servicios.AnulacionCompleta = [this](const QString &tc, const QString &suc, const QString &nro,
                                            const QString &letra, QString &sentencias) {
        sentencias = QStringLiteral("DELETE FROM V_MV_CPTE -- ") + tc + suc + nro + letra;
        // Deleting before the throw matters: the row is really gone inside the transaction, so
        // finding it again afterwards proves the rollback.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000010B'"));
        if (falla)
            throw ErrorVB(547, QStringLiteral("conflicto de la prueba"));
        return true;
    };
    // Joins process and statement of each log row, in order of insertion, so that content, count
    // and order are compared at once.
    const auto registro = [this] {
        QStringList lineas;
        for (const auto &fila : filas(QStringLiteral("SELECT Proceso, sql FROM AUX_ERR ORDER BY ID")))
            lineas << fila.value(QStringLiteral("PROCESO")).texto() + u'|' +
                          fila.value(QStringLiteral("SQL")).texto();
        return lineas;
    };
    const auto acciones = [this] {
        return filas(
            QStringLiteral("SELECT CUENTA FROM V_MV_CPTEACCIONES WHERE IdComprobante = '000100000010B'"));
    };
    // One attempt logs two rows: the start with the key, then the statements that the deletion
    // reported.
    const QStringList unaVuelta = {
        QStringLiteral("Inicia Anulacion Automatica|FC 000100000010B"),
        QStringLiteral("Eliminacion Automatica|DELETE FROM V_MV_CPTE -- FC000100000010B")};
    // First attempt: the deletion raises, the letter is refused and the document stays. The log
    // rows must outlive the rollback, while the action row must not appear.
    falla = true;
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0),
              u"No se pudo eliminar el Comprobante anulado FC 000100000010B\rconflicto de la prueba");
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 1);
    EXPECT_EQ(registro(), unaVuelta) << "the log rows stay whatever happened";
    EXPECT_TRUE(acciones().isEmpty()) << "no action row for a deletion that did not happen";
    falla = false;
    // Second attempt on the same document, which is still stored because the first was undone. Now
    // it disappears, the log grows to four rows and one action row is written.
    EXPECT_TRUE(salir("LETRA", QStringLiteral("B")));
    EXPECT_TRUE(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).isEmpty());
    EXPECT_EQ(registro(), unaVuelta + unaVuelta);
    const auto hechas = acciones();
    ASSERT_EQ(hechas.size(), 1);
    // Trimmed before comparing, so blanks that pad the stored account do not matter.
    EXPECT_EQ(hechas[0].value(QStringLiteral("CUENTA")).texto().trimmed(), u"C'1");
}

TEST_F(RamaNumero, GuardadoSinModoDeModificacion)
{
    guardado("0");
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0), u"El Comprobante ya fue Cargado!!!");
    // In the final validation the same clash is no longer refused: the numbering service is called
    // with true and the letter passes. A missing number, in the electronic test of zero, calls it
    // with false.
    f.mValidacionFinal = true;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(asignados, QList<bool>{true});
}

TEST_F(RamaNumero, ModificacionDeFacturasCargaAvisaElOrigenYRechazaElVinculo)
{
    // The origin type NP makes the branch name the source document. The notice shows the type's
    // description, "Nota de Pedido", with the stored origin key.
    guardado("0", "'NP'");
    f.mModificacionFacturas = true;
    dialogos->responder(vbOK);
    EXPECT_TRUE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(cargados, QStringList{QStringLiteral("000100000010B")});
    EXPECT_TRUE(
        mensajes.value(0).startsWith(u"El Comprobante fue originado por la Nota de Pedido  000300000004X"));
    // Delivery note 000200000003R now points to this invoice as its origin, which ties the invoice
    // to another document and blocks its modification.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_APLICACION (TC, IdComprobante, IDCOMPLEMENTO, Tco_Origen, "
                      "SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
                      "('RM', '000200000003R', 0, 'FC', '0002', '00000003', 'R', '0001', '00000010', 'B')"));
    // Two answers are needed because two dialogs appear: the origin notice again at position 0,
    // then the refusal at position 1.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(1), u"El Comprobante ya fue Facturado... 000200000003R");
}

TEST_F(RamaNumero, PedidoEnPreparacionOAplicadoNoSeModifica)
{
    // The order uses letter X, so its key is 000100000010X. With no links it is loaded for
    // modification.
    f.ListIndex = 1;
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                      "ANULADA) VALUES ('NP', '000100000010X', 0, '0001', '00000010', 'X', 0)"));
    f.mModificacionPedidos = true;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("X")));
    EXPECT_EQ(cargados, QStringList{QStringLiteral("000100000010X")});
    ejecutar(*db,
             QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, IDCOMPLEMENTO, Tco_Origen, "
                            "SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
                            "('RM', '000200000003R', 0, 'NP', '0002', '00000003', 'R', '0001', '00000010', "
                            "'X')"));
    EXPECT_FALSE(salir("LETRA", QStringLiteral("X")));
    EXPECT_EQ(mensajes.value(0), u"El Comprobante ya fue procesado en el comprobante... RM 000200000003R");
    // The application row is still there, so both obstacles now exist. The preparation message
    // comes first, which shows that this check is made before the one on applications.
    ejecutar(*db, QStringLiteral("INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, "
                                 "IdPreparacion) VALUES ('NP', '000100000010X', 'A1', 31)"));
    EXPECT_FALSE(salir("LETRA", QStringLiteral("X")));
    EXPECT_EQ(mensajes.value(0),
              u"El Comprobante se encuentra en la preparacion de pedidos numero 31 No se puede modificar "
              u"pedidos preparados");
}

TEST_F(RamaNumero, SinGuardado)
{
    // A modification needs a stored document, so the missing one is refused. Without that mode, a
    // missing one is the normal case.
    f.mModificacionRemitos = true;
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0), u"El Comprobante no existe!!!");
    f.mModificacionRemitos = false;
    // No document is stored, yet the books report amounts for this key, and that is enough to
    // count it as already loaded.
    r->servicios.ObtieneImportesLibroIVA = [](auto &, auto &, auto &, auto &) { return true; };
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0), u"El Comprobante ya fue Cargado!!!");

    // The accounting's own answer: the document's entry holds a customer line.
    r->servicios.ObtieneImportesLibroIVA = [](const QString &tc, const QString &suc, const QString &nro,
                                              const QString &letra) {
        // The three amounts are needed for the call but dropped; the branch needs just the yes or
        // no.
        Moneda neto, total, iva;
        return ast::ObtieneImportesLibroIVA(tc, suc, nro, letra, neto, total, iva);
    };
    // The entry does not exist yet, so the accounting answers no and the letter is accepted.
    EXPECT_TRUE(salir("LETRA", QStringLiteral("B")));
    // The account must exist with view type CL for the entry line to count as a customer's; the
    // two inserts together turn the answer around.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA) VALUES ('C1', 'CL')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA) VALUES ('FC', "
                            "'0001', '00000010', 'B', 'C1')"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(salir("LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0), u"El Comprobante ya fue Cargado!!!");
}

TEST_F(RamaNumero, CambioDeLetraReleeLaClaveRenumerada)
{
    // The last letter was A, so typing B is a change and asks for a new number. The stub moves
    // NUMERO to 00000011, and the lookup must use 000100000011B. With the key read before
    // renumbering it would find the stored 000100000010B and refuse the letter.
    r->estado.mUltimaLetra = QStringLiteral("A");
    guardado("0");
    // Replaced after the branch was installed, and still the one it calls.
    v.servicios.AsignarNumeroComprobante = [this](bool) { campo("NUMERO") = QStringLiteral("00000011"); };
    EXPECT_TRUE(salir("LETRA", QStringLiteral("B")));
}

// A point of sale below 1000 moves up by 1000, so 0023 gives 1023. With the flag on, one already
// moved goes to the next instead: 1005 gives 1006, not 2005.
TEST(SucursalRenumerada, FormasDeLaNuevaSucursal)
{
    EXPECT_EQ(SucursalRenumerada(QStringLiteral("0001"), false), u"1001");
    EXPECT_EQ(SucursalRenumerada(QStringLiteral("0023"), false), u"1023");
    EXPECT_EQ(SucursalRenumerada(QStringLiteral("0005"), true), u"1005");
    EXPECT_EQ(SucursalRenumerada(QStringLiteral("1005"), true), u"1006");
}

} // namespace
