// The receipt of a document paid on the spot, stored by the save of the document on the engine of
// this run: its type and key, the collection entry with the payment rows of the totals dialog's
// grid, the application, the stops that leave nothing stored, the receipt's number under the lock of
// its books and two workstations saving cash sales at once.
#include "sales/escritura/recibo_contado.h"

#include "db/modglobal_sesion.h"
#include "document/numeracion_prueba.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/regional.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/carga_configuracion.h"
#include "support/enlace_prueba.h"
#include "support/hijo_prueba.h"
#include "util/soporte.h"

#include "sales/formulario_grabacion_prueba.h"
#include "sales/tras_grabar_prueba.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <QRegularExpression>
#include <QSet>
#include <utility>

namespace {

using namespace Ventas;
using namespace ModMediosDePago;

using Celdas = std::initializer_list<std::pair<int, const char *>>;

// Test fixture of the cash receipt tests. It joins the numbering fixture, inherited publicly, with
// the helpers of a document save, and adds the objects that write the entry. The tests fill
// documentoVenta, call grabar() through the helpers below and then read the tables back, so what
// they check is what the engine holds and not only what the save left in memory.
class Recibo : public prueba::ConNumeracion, protected prueba::GrabacionDeDocumento {
protected:
    void SetUp() override
    {
        // The base's set-up runs before this one and its tear-down after the one below, so
        // everything the fixture adds lives within what the base prepares.
        prueba::ConNumeracion::SetUp();
        // These three globals belong to the whole process; they are kept here and put back in
        // TearDown, or the tests that run later would see this operator, unit and till.
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        caja_ = ModGlobal::gCaja;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        // The unit is written right-aligned in four places, the same form as the motive and IVA
        // keys inserted further down.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gCaja = QStringLiteral("1");
        FijarProgramaFacturacionAutomatica(QString());

        unirGrabacion();
        // The save reaches the state of the steps after the commit through this pointer. It points
        // at a member of the fixture, which lets the tests read t.recibo and t.venta once grabar()
        // returns.
        g.tras = &t;
        // Both readers of settings answer one blank whatever is asked, so a test can empty an
        // account in its table without a setting filling it in again.
        t.cfg = [](const QString &) { return QStringLiteral(" "); };
        t.cfgAux = t.cfg;
        documentoVenta.totales.imprimirRecibo = true;
        t.servicios = &rutinas;
        // The scripted print only notes type and key, as in "CBCT 000300000007A", which is the
        // text the tests look up in impresos.
        rutinas.imprimirComprobante = [this](const QString &tc, const QString &id, const QString &,
                                             QStringList &, QStringList &) { impresos << tc + u' ' + id; };

        tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
        documentoVenta.encabezado.fecha = QDate(2026, 3, 10);
        documentoVenta.cliente.cuenta = QStringLiteral("1001");
        documentoVenta.cliente.nombre = QStringLiteral("Panadería D'Angelo");
        documentoVenta.cliente.condicionIva = QStringLiteral("1");
        documentoVenta.condiciones.condicionVenta = QStringLiteral("1");
        documentoVenta.numero.letra = QStringLiteral("A");
        documentoVenta.encabezado.observaciones = QStringLiteral("Venta de mostrador");
        // The number given to a book is the next one to hand out: with 41, the first invoice is
        // 0003-00000041 A and the counter then reads 42.
        for (const char *tc : {"FC", "NC", "FP", "NCFP", "NP"})
            libro(tc, 1, QStringLiteral("A"), prueba::letra("A", 3, 41, 1000));
        // The two receipt books start at numbers of their own, 7 and 15, so a receipt that took
        // the invoice's book, or the other receipt's, would show at once in its key.
        libro("CBCT", 1, QStringLiteral("A"), prueba::letra("A", 3, 7, 1000));
        libro("CBFP", 1, QStringLiteral("A"), prueba::letra("A", 3, 15, 1000));
        // Two register types, VTA for the sales and CAJ for the receipts, let the tests tell whose
        // entry number was counted. A payment finds its account by CodigoOpcional, while
        // MedioDePago gives the class it is totalled under. The two differ on purpose in some
        // rows: codes C3 and CH are both of class CH, and code NC is of class EF. NP gets no
        // register type here, which the paid order's test relies on.
        for (const char *sql : {
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CAJ', 'Caja')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NC', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FP', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCFP', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CB', 'CAJ')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
                 "DFI_IVARI) "
                 "VALUES ('   1', '   1', 'SRV', 'REP', 'OTR', 'IVA')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('IVA', 'IVA')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.01', 'Caja', 'EF', 'EF')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.05', 'Visa Crédito', 'VI', 'TJ')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.06', 'Master', 'MC', 'TJ')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.03', 'Valores a depositar', 'C3', 'CH')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.04', 'Cheques propios', 'CH', 'CH')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.07', 'Banco', 'DB1', 'DB')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
                 "VALUES ('1.1.08', 'Cuenta NC', 'NC', 'EF')",
                 "INSERT INTO TA_CUENTASIVA (CB_RETIVA, CB_RETIB, CB_RETGAN, CB_DESCUENTO) "
                 "VALUES ('RIVA', 'RIB', 'RGAN', 'DTO')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        for (const char *tc : {"FC", "NC", "FP", "NCFP"})
            ajuste((std::string("EQU_") + tc).c_str(), tc);
        // Both receipt types write their entry lines under CB, although their headers in V_MV_CPTE
        // keep CBCT or CBFP. A query on MV_ASIENTOS therefore has to ask for CB where one on
        // V_MV_CPTE asks for CBCT.
        ajuste("EQU_CBCT", "CB");
        ajuste("EQU_CBFP", "CB");
        importes(1000);

        // The order is fixed by the constructors: the document takes the common routines and the
        // results of the checks, the sale takes the document, and the stage takes the sale. The
        // results are reset first so that the document starts from empty ones.
        cmn = std::make_unique<ClsCmnCptes>();
        resultado = ResultadoChequeos();
        documento = std::make_unique<DocumentoAsiento>(documentoVenta.banderas.lanzamiento, g.documento, *cmn,
                                                       resultado);
        // Motive and IVA condition together are the key of the V_TA_Input_Vadoza row inserted
        // above, so both have to carry its three leading blanks.
        asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        venta = std::make_unique<VentaAsiento>(asiento, *documento);
        // The sale holds this condition as "1" and the entry's document as "   1"; the second is
        // the form of the CondIva column.
        g.documento.cliente.condicionIva = QStringLiteral("   1");
        // The year of the period agrees with the document's date, 10 March 2026.
        resultado.gPeriodoEjercicio = 2026;
        etapa = std::make_unique<EtapaAsiento>(*venta);
        resultado.DescMotivo = QStringLiteral("Ventas");
        etapas.etapa = etapa.get();
        etapas.grabacion = &g;
        lineaVenta(1, "A1", "Harina 0000", "2");
    }
    void TearDown() override
    {
        // Taken down in the reverse order of their making, so no object outlives the one it was
        // built on.
        etapa.reset();
        venta.reset();
        documento.reset();
        cmn.reset();
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja_;
        reiniciarObjetosDB();
        prueba::ConNumeracion::TearDown();
    }

    // Changes the type of the document about to be saved. The entry's document carries a base type
    // of its own, so the two are set together; a test that changed only one would save a document
    // of mixed type.
    void tipo(const QString &codigo, const QString &caption)
    {
        tipoDocumento(codigo, caption);
        g.documento.encabezado.tipoBase = codigo;
    }
    // A document of that total (all of it the articles' net), all of it the debits, collected whole.
    void importes(int total)
    {
        // With debits equal to the amount collected the save asks nothing; tests of a partial or
        // excess collection change cobrado afterwards. A later call also turns tienePagos on again
        // and clears the discount. The payment rows are not touched, so their sum is up to the
        // test: importes(1000) goes with rows of 600 and 400.
        documentoVenta.totales.total = Moneda(total);
        documentoVenta.totales.netoGravado = Moneda(total);
        documentoVenta.totales.articulos = Moneda(total);
        documentoVenta.totales.tienePagos = true;
        documentoVenta.totales.debitos = Moneda(total);
        documentoVenta.totales.cobrado = Moneda(total);
        documentoVenta.totales.creditos = Moneda();
        documentoVenta.totales.descuentosCobro = Moneda();
    }
    // A payment of the document after the others: its means, its amount and its other data by the
    // column of the totals dialog's grid that holds it.
    void pago(const char *codigo, const char *importe, Celdas otras = {})
    {
        PagoVenta p;
        p.codigo = QString::fromUtf8(codigo);
        p.importe = Moneda::desdeTexto(QString::fromUtf8(importe));
        // Each pair is put in the field its grid column stands for. A column not handled here
        // fails the test instead of being dropped, so a new datum needs its own branch.
        for (const auto &[col, celda] : otras) {
            const QString texto = QString::fromUtf8(celda);
            if (col == ColSocioNro)
                p.socio = texto;
            else if (col == ColCuponNro)
                p.cupon = texto;
            else if (col == ColAutorizacion)
                p.autorizacion = texto;
            else if (col == ColObservaciones)
                p.observaciones = texto;
            else if (col == ColCodBanco)
                p.banco = texto;
            else if (col == ColSerie)
                p.serie = texto;
            else if (col == ColNumero)
                p.numero = texto;
            else if (col == ColClearing)
                p.clearing = Valor::Val(texto);
            else if (col == ColMoneda)
                p.moneda = texto;
            else if (col == ColCotizacion)
                p.cotizacion = Moneda::desdeTexto(texto);
            else if (col == ColVencimiento) {
                // The flag is set even when the text is no date, and the date then stays at its
                // default. With "31/02/2026" the row says it has a due date but holds none, which
                // is the case VencimientoQueNoEsFecha saves.
                p.conVencimiento = true;
                if (const auto f = Regional::leerFecha(texto))
                    p.vencimiento = f->date();
            } else
                ADD_FAILURE() << "column " << col;
        }
        // The rows keep the order of the calls, and the tests count on it when they pick the
        // receipt's lines by index.
        documentoVenta.pagos.append(p);
    }
    // Clears the rows only. The totals and tienePagos stay as they were, so a test of a sale
    // without payments must also turn that flag off.
    void sinPagos() { documentoVenta.pagos.clear(); }
    // A card row with every datum the card asks for.
    void tarjeta(const char *codigo, const char *importe)
    {
        pago(codigo, importe, {{ColSocioNro, "S1"}, {ColCuponNro, "C1"}, {ColAutorizacion, "A1"}});
    }

    int n(const QString &consulta) { return cuenta(consulta); }
    int filasDe(const char *tabla)
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabla)));
    }
    // Reads the book's counter, which despite its column's name holds the next number to give out:
    // 7 before the first receipt and 8 after it.
    long contador(const char *tc)
    {
        return n(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = '%1'")
                     .arg(QLatin1String(tc)));
    }
    // The receipt's entry lines in their order.
    QList<QHash<QString, Valor>> lineasRecibo()
    {
        // Takes in the lines of all the receipts stored, so a test that saves more than once
        // empties the tables in between. In order of Secuencia the customer's line, where there is
        // one, comes at index 0 and the payments follow.
        return filas(
            QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC IN ('CB', 'CBFP') ORDER BY Secuencia"));
    }
    static QString txt(const QHash<QString, Valor> &fila, const char *columna)
    {
        // The rows are keyed by column names in capitals, so the name is raised before the lookup.
        // Null and blank text both come out empty here; where the difference matters the tests ask
        // esNull() on the value itself.
        return fila.value(QString::fromLatin1(columna).toUpper()).textoNoNulo().trimmed();
    }
    static double num(const QHash<QString, Valor> &fila, const char *columna)
    {
        return Valor::Val(fila.value(QString::fromLatin1(columna).toUpper()).textoNoNulo());
    }
    void vaciar()
    {
        // Empties the stored documents but not the books, so the next receipt goes on from the
        // counter and not from 7. The dialogs already seen and the payment rows stay too, and are
        // cleared separately.
        for (const char *tabla :
             {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "MV_ASIENTOS", "MV_APLICACION", "V_MV_CTROL_CPTE"})
            ejecutar(*db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
    }
    void grabarSinError()
    {
        // An ASSERT inside a helper leaves only the helper, so the test goes on after a failed
        // save and may report further failures; the first one, with the text of the last dialog,
        // is the one to read.
        grabar();
        ASSERT_FALSE(hayError) << (dialogos->vistos().isEmpty() ? std::string()
                                                                : dialogos->ultimo().texto.toStdString());
    }
    // A save refused with that message before anything was written.
    void rechazado(const QString &mensaje)
    {
        // The answer for the refusal's own message. A question that comes before it needs its
        // answer given before the call, as the test of the debits does with vbNo.
        dialogos->responder(vbOK);
        grabar();
        EXPECT_TRUE(hayError);
        ASSERT_FALSE(dialogos->vistos().isEmpty());
        EXPECT_EQ(dialogos->ultimo().texto, mensaje);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención!!!"));
        // A refusal must leave no header, entry line, application or control row behind, nor a
        // transaction open.
        for (const char *tabla : {"V_MV_CPTE", "MV_ASIENTOS", "MV_APLICACION", "V_MV_CTROL_CPTE"})
            EXPECT_EQ(filasDe(tabla), 0) << tabla;
        // These are the starting numbers of the books, so the helper holds only in a test that has
        // not yet saved a document. Several refusals in a row are fine, since none of them uses up
        // a number.
        EXPECT_EQ(contador("FC"), 41);
        EXPECT_EQ(contador("CBCT"), 7);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        // Forgets the dialogs of this refusal, so the test can count those of its next save from
        // zero.
        dialogos->limpiar();
    }

    prueba::TrasGrabarDePrueba rutinas; // the routines after the commit, scripted
    EstadoTrasGrabar t;
    std::unique_ptr<ClsCmnCptes> cmn;
    ResultadoChequeos resultado; // what the entry takes of the checks
    std::unique_ptr<DocumentoAsiento> documento;
    // The entry under construction; venta is built on it, so it is a member and lasts as long as
    // the fixture.
    EstadoAsiento asiento;
    std::unique_ptr<VentaAsiento> venta;
    std::unique_ptr<EtapaAsiento> etapa;
    // What the scripted print was asked for, one "type key" text for each call.
    QStringList impresos;

private:
    QString usuario, unidad, caja_;
};

TEST_F(Recibo, FacturaContadoConEfectivoYTarjeta)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    pago("EF", "600");
    // Apostrophes, accents and a double dash are kept in the card's texts because they would end
    // or cut a statement if they were joined to it unquoted. They must come back exactly as typed.
    pago("VI", "400",
         {{ColSocioNro, "Socio D'Angelo"},
          {ColCuponNro, "Cupón 'x'"},
          {ColAutorizacion, "Aut' 1"},
          {ColObservaciones, "Obs' -- 1"}});
    grabarSinError();

    // The invoice and its receipt, each under its own number; the receipt's number recorded.
    const auto cptes = filas(QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_CPTE ORDER BY TC"));
    // In order of TC the receipt, CBCT, comes before the invoice, FC.
    ASSERT_EQ(cptes.size(), 2);
    EXPECT_EQ(txt(cptes[0], "TC"), QStringLiteral("CBCT"));
    EXPECT_EQ(txt(cptes[0], "IDCOMPROBANTE"), QStringLiteral("000300000007A"));
    EXPECT_EQ(txt(cptes[1], "IDCOMPROBANTE"), QStringLiteral("000300000041A"));
    EXPECT_EQ(contador("CBCT"), 8);
    EXPECT_EQ(contador("FC"), 42);
    // The save leaves the three parts of the receipt's key in g: "0003", "00000007" and "A".
    EXPECT_EQ(g.AstSuc + g.AstNro + g.AstLetra, QStringLiteral("000300000007A"));
    EXPECT_TRUE(impresos.contains(QStringLiteral("CBCT 000300000007A"))) << impresos.join(u',').toStdString();
    // What the steps after the commit take of the receipt: its payments and its entry's last line.
    EXPECT_EQ(t.recibo.TC, QStringLiteral("CBCT"));
    EXPECT_EQ(t.recibo.TotalEfectivo, Moneda(600));
    EXPECT_EQ(t.recibo.TotalTarjetas, Moneda(400));
    // The addresses are compared: the later steps must work on the stage's own sale and not on a
    // copy.
    EXPECT_EQ(t.venta, &etapa->venta);
    // The query names no type; the number 00000007 sets the receipt's lines apart from the
    // invoice's, which carry 00000041. Grouping by entry number gives one row only if the
    // receipt's lines share a single number.
    const auto ultima =
        filas(QStringLiteral("SELECT [NUMERO ASIENTO] AS N, MAX(SECUENCIA) AS S FROM MV_ASIENTOS "
                             "WHERE SUCURSAL = '0003' AND NUMERO = '00000007' GROUP BY [NUMERO ASIENTO]"));
    ASSERT_EQ(ultima.size(), 1);
    EXPECT_EQ(t.recibo.NumeroAsiento, ultima[0][QStringLiteral("N")].CDbl());
    EXPECT_EQ(t.recibo.Secuencia, ultima[0][QStringLiteral("S")].CLng());

    // The sale's lines keep the operator's concept; the receipt's carry "Cob." and its own number.
    const auto venta_ = filas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'FC' ORDER BY Secuencia"));
    ASSERT_EQ(venta_.size(), 2);
    EXPECT_EQ(txt(venta_[0], "Detalle"), QStringLiteral("Venta de mostrador"));
    const auto l = lineasRecibo();
    ASSERT_EQ(l.size(), 3);
    // The receipt balances: the customer is credited with 1000, against debits of 600 in cash and
    // 400 on the card.
    const char *const esperadas[][3] = {
        {"1001", "H", "1000"}, {"1.1.01", "D", "600"}, {"1.1.05", "D", "400"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(txt(l[i], "Cuenta"), QLatin1String(esperadas[i][0]));
        EXPECT_EQ(txt(l[i], "Debe-Haber"), QLatin1String(esperadas[i][1]));
        EXPECT_EQ(num(l[i], "Importe"), Valor::Val(QLatin1String(esperadas[i][2])));
        // The sequence starts again at 1 for the receipt instead of going on from the sale's two
        // lines.
        EXPECT_EQ(num(l[i], "Secuencia"), i + 1);
        EXPECT_EQ(txt(l[i], "Numero"), QStringLiteral("00000007"));
        EXPECT_EQ(txt(l[i], "Tipo_Reg"), QStringLiteral("CAJ"));
        // The receipt is number 1 although the sale's entry is stored before it, because the sale
        // counts under VTA and the receipt under CAJ.
        EXPECT_EQ(num(l[i], "Numero Asiento"), 1);
        EXPECT_EQ(txt(l[i], "Detalle"), QStringLiteral("Cob. FC 0003-00000041 A"));
        // The receipt's lines leave the IVA total null, not zero.
        EXPECT_TRUE(l[i].value(QStringLiteral("LIVA_TOTAL")).esNull());
    }
    // The card's texts as typed, the instalments 1.
    EXPECT_EQ(txt(l[2], "TJ_NroSocio"), QStringLiteral("Socio D'Angelo"));
    EXPECT_EQ(txt(l[2], "TJ_NroCupon"), QStringLiteral("Cupón 'x'"));
    EXPECT_EQ(txt(l[2], "TJ_Autorizo"), QStringLiteral("Aut' 1"));
    EXPECT_EQ(txt(l[2], "TJ_Observaciones"), QStringLiteral("Obs' -- 1"));
    EXPECT_EQ(num(l[2], "TJ_Cuotas"), 1);
    EXPECT_EQ(etapa->recibo.Pagos.Efectivo, Moneda(600));
    EXPECT_EQ(etapa->recibo.Pagos.Tarjetas, Moneda(400));
    EXPECT_EQ(etapa->recibo.Pagos.Cheques, Moneda());
    EXPECT_EQ(etapa->recibo.Pagos.NombreTarjeta, QStringLiteral("Visa Crédito"));

    // The receipt takes up the invoice.
    const auto ap = filas(QStringLiteral("SELECT * FROM MV_APLICACION"));
    ASSERT_EQ(ap.size(), 1);
    EXPECT_EQ(txt(ap[0], "TC"), QStringLiteral("CBCT"));
    EXPECT_EQ(txt(ap[0], "NUMERO"), QStringLiteral("00000007"));
    EXPECT_EQ(txt(ap[0], "TCO_ORIGEN"), QStringLiteral("FC"));
    EXPECT_EQ(txt(ap[0], "NUMERO_ORIGEN"), QStringLiteral("00000041"));
    EXPECT_EQ(num(ap[0], "IMPORTE"), 1000);

    // Two cards make the card name "TARJETAS"; without payments there is no receipt at all.
    vaciar();
    sinPagos();
    // Two cards of different accounts, 600 and 400, still add up to the 1000 collected.
    tarjeta("VI", "600");
    tarjeta("MC", "400");
    grabarSinError();
    EXPECT_EQ(etapa->recibo.Pagos.NombreTarjeta, QStringLiteral("TARJETAS"));
    vaciar();
    sinPagos();
    // Both the rows and the flag go, since sinPagos() leaves the flag on.
    documentoVenta.totales.tienePagos = false;
    impresos.clear();
    grabarSinError();
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(lineasRecibo().size(), 0);
    EXPECT_EQ(filasDe("MV_APLICACION"), 0);
    // The two saves before this one filled these fields, so finding them empty shows that a save
    // without a receipt does not leave the previous receipt's key in them.
    EXPECT_TRUE(g.AstSuc.isEmpty() && g.AstNro.isEmpty());
}

TEST_F(Recibo, TipoDeReciboYLados)
{
    // Each case gives the document's type, its caption, the type of receipt expected and whether
    // the sides are turned. The receipt's type follows the proforma and not the credit: FP and
    // NCFP share CBFP, FC and NC share CBCT.
    struct Caso {
        const char *tc, *caption, *recibo;
        bool nota; // the credit note takes up the receipt, every payment side turned
    } casos[] = {
        {"FC", "Factura", "CBCT", false},
        {"FP", "Factura Proforma", "CBFP", false},
        {"NCFP", "Nota de Crédito Proforma", "CBFP", true},
        {"NC", "Nota de Crédito", "CBCT", true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.tc);
        vaciar();
        tipo(QLatin1String(k.tc), QString::fromUtf8(k.caption));
        etapa->GeneraAsientoVadoza = true;
        sinPagos();
        pago("EF", "900");
        // A negative row takes back part of the cash: 900 less 100 gives the 800 of the document.
        pago("EF", "-100");
        importes(800);
        grabarSinError();
        // The key is read back from the store because the books go on from case to case: the NC's
        // receipt comes from the CBCT book that the FC has already used.
        const auto recibo = filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = ") +
                                  prueba::sql(QLatin1String(k.recibo)));
        ASSERT_EQ(recibo.size(), 1);
        const QString clave = txt(recibo[0], "IDCOMPROBANTE");
        const auto l = lineasRecibo();
        ASSERT_EQ(l.size(), 3);
        // The payment and customer sides expected, swapped for the two credit notes. The negative
        // payment falls on the customer's side in both arrangements.
        const char *debe = k.nota ? "H" : "D", *haber = k.nota ? "D" : "H";
        EXPECT_EQ(txt(l[0], "Debe-Haber"), QLatin1String(haber)); // the customer
        EXPECT_EQ(txt(l[1], "Debe-Haber"), QLatin1String(debe));
        EXPECT_EQ(txt(l[2], "Debe-Haber"), QLatin1String(haber)); // the negative row
        // The amount is stored as 100 and not -100; the side alone carries the sign.
        EXPECT_EQ(num(l[2], "Importe"), 100);
        const auto ap = filas(QStringLiteral("SELECT * FROM MV_APLICACION"));
        ASSERT_EQ(ap.size(), 1);
        // Only NC is the document that applies, with the receipt as origin. NCFP turns its sides
        // like NC, yet its receipt still takes up the document as it does for an invoice, so the
        // flag nota cannot decide this.
        const bool tomaLaNota = QLatin1String(k.tc) == u"NC";
        EXPECT_EQ(txt(ap[0], "TC"), QLatin1String(tomaLaNota ? k.tc : k.recibo));
        EXPECT_EQ(txt(ap[0], "TCO_ORIGEN"), QLatin1String(tomaLaNota ? k.recibo : k.tc));
        // The receipt's key is in the origin columns when the note applies, and in the main ones
        // otherwise.
        EXPECT_EQ(txt(ap[0], tomaLaNota ? "IDCOMPROBANTE_ORIGEN" : "IDCOMPROBANTE"), clave);
        EXPECT_EQ(num(ap[0], "IMPORTE"), 800);
    }
}

// An order writes no entry of its own, so its receipt is the only one in the books and its
// register type and number cannot lean on a sale's entry.
TEST_F(Recibo, PedidoPagadoSinAsientoDeVenta)
{
    tipo(QStringLiteral("NP"), QStringLiteral("Nota de Pedido"));
    documentoVenta.encabezado.observaciones.clear();
    pago("EF", "1000");
    grabarSinError();
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS WHERE TC NOT IN ('CB', 'CBFP')")), 0);
    const auto l = lineasRecibo();
    ASSERT_EQ(l.size(), 2);
    for (const auto &fila : l) {
        EXPECT_EQ(txt(fila, "Detalle"), QStringLiteral("Cob. NP 0003-00000041 A"));
        // The register type is the receipt's, and the number the next free one plus one.
        EXPECT_EQ(txt(fila, "Tipo_Reg"), QStringLiteral("CAJ"));
        // On empty books the next free number is 1, so the order's receipt gets 2, where an
        // invoice's receipt under the same CAJ gets 1.
        EXPECT_EQ(num(fila, "Numero Asiento"), 2);
    }
    // The order's receipt comes from the CBCT book, whose first number is 7.
    EXPECT_EQ(g.AstNro, QStringLiteral("00000007"));
}

TEST_F(Recibo, NumeroDeAsientoPorTipoDeRegistro)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    pago("EF", "1000");
    // A register type of its own: the next free number of that one.
    grabarSinError();
    auto l = lineasRecibo();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(txt(l[0], "Tipo_Reg"), QStringLiteral("CAJ"));
    EXPECT_EQ(num(l[0], "Numero Asiento"), 1);
    // The sale's register type: the number after the one the sale's entry takes.
    vaciar();
    // Without a number of its own the document is given the next one by the save; left as it was,
    // it would be sent again with the one just used.
    documentoVenta.numero.numero.clear();
    // With CB moved to VTA, sale and receipt count under the same register type. The tables are
    // empty again, so the sale takes 1 and the receipt must take 2 rather than share it.
    ejecutar(*db, QStringLiteral("UPDATE MA_SUBDIARIOSCOMPROBANTES SET Subdiario = 'VTA' WHERE TC = 'CB'"));
    grabarSinError();
    EXPECT_EQ(num(filas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'FC'"))[0], "Numero Asiento"),
              1);
    l = lineasRecibo();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(txt(l[0], "Tipo_Reg"), QStringLiteral("VTA"));
    EXPECT_EQ(num(l[0], "Numero Asiento"), 2);
}

TEST_F(Recibo, LineasDePagoPorClase)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    pago("EF", "700");
    // C3 and CH are both accounts of the cheque class, so only the code makes the first a cheque
    // of third parties and the second an own one.
    pago("C3", "200",
         {{ColCodBanco, "7"},
          {ColSerie, "A"},
          {ColNumero, "123"},
          {ColVencimiento, "20/03/2026"},
          {ColClearing, "2"}});
    pago("CH", "50", {{ColCodBanco, "8"}, {ColSerie, "B"}, {ColNumero, "9"}, {ColVencimiento, "21/03/2026"}});
    // No clearing is given here, and the line is expected to hold 0.
    pago("DB1", "100",
         {{ColCodBanco, "9"}, {ColSerie, "T"}, {ColNumero, "55"}, {ColVencimiento, "25/03/2026"}});
    pago("NC", "30");
    // The card has a currency and a rate of its own; its 80 enters the card total as it is, not
    // multiplied by 350.
    pago("VI", "80",
         {{ColSocioNro, "S"},
          {ColCuponNro, "C"},
          {ColAutorizacion, "A"},
          {ColMoneda, "2"},
          {ColCotizacion, "350"}});
    pago("EF", "-30");
    // The rows add up to 1130, and without the 30 coded NC, which writes no line, to 1100: the
    // amount that balances the customer's line.
    importes(1100);
    grabarSinError();
    const auto l = lineasRecibo();
    ASSERT_EQ(l.size(), 7); // the customer and six rows: the row coded "NC" writes nothing
    // A cash row given no currency or rate is stored with currency 1 and rate 1, and its bank
    // stays null.
    EXPECT_EQ(txt(l[1], "Cuenta"), QStringLiteral("1.1.01"));
    EXPECT_EQ(txt(l[1], "Moneda"), QStringLiteral("1"));
    EXPECT_EQ(num(l[1], "cotizacion"), 1);
    EXPECT_TRUE(l[1].value(QStringLiteral("IDBANCO")).esNull());
    // A cheque of third parties and an own cheque.
    EXPECT_EQ(txt(l[2], "IdBanco"), QStringLiteral("7"));
    // Series and number are stored as one text with a dash between them.
    EXPECT_EQ(txt(l[2], "NroComprobanteBancario"), QStringLiteral("A-123"));
    EXPECT_EQ(num(l[2], "Clearing"), 2);
    EXPECT_FALSE(l[2].value(QStringLiteral("CHPROPIO")).CBool());
    EXPECT_EQ(l[2].value(QStringLiteral("VENCIMIENTO")).CDate().date(), QDate(2026, 3, 20));
    // The cheque keeps the customer's account, 1001, as its origin.
    EXPECT_EQ(txt(l[2], "CuentaOrigen"), QStringLiteral("1001"));
    EXPECT_TRUE(l[3].value(QStringLiteral("CHPROPIO")).CBool());
    // A bank movement: its bank and number, clearing 0, the grid's due date.
    EXPECT_EQ(txt(l[4], "Cuenta"), QStringLiteral("1.1.07"));
    EXPECT_EQ(txt(l[4], "IdBanco"), QStringLiteral("9"));
    EXPECT_EQ(txt(l[4], "NroComprobanteBancario"), QStringLiteral("T-55"));
    EXPECT_EQ(num(l[4], "Clearing"), 0);
    EXPECT_EQ(l[4].value(QStringLiteral("VENCIMIENTO")).CDate().date(), QDate(2026, 3, 25));
    // The card in its currency; the negative row a credit of the positive amount.
    EXPECT_EQ(txt(l[5], "Moneda"), QStringLiteral("2"));
    EXPECT_EQ(num(l[5], "cotizacion"), 350);
    EXPECT_EQ(txt(l[6], "Debe-Haber"), QStringLiteral("H"));
    EXPECT_EQ(num(l[6], "Importe"), 30);
    // Totals: cash (with the row coded "NC", an account of cash), cheques, cards; none for "DB".
    EXPECT_EQ(etapa->recibo.Pagos.Efectivo, Moneda(700));
    EXPECT_EQ(etapa->recibo.Pagos.Cheques, Moneda(250));
    EXPECT_EQ(etapa->recibo.Pagos.Tarjetas, Moneda(80));
}

TEST_F(Recibo, DescuentoYNumeracionDeLineas)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    pago("EF", "500");
    pago("EF", "300");
    pago("EF", "150");
    // The rows give 950, and the discount of 50 completes the 1000 collected.
    documentoVenta.totales.descuentosCobro = Moneda(50);
    grabarSinError();
    const auto l = lineasRecibo();
    // Three payments with the same code stay three lines; they are not joined into one of 950.
    // With the customer and the discount that makes five.
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(num(l[i], "Secuencia"), i + 1);
    // The discount goes last, on the debit side with the payments, to the account that
    // CB_DESCUENTO names.
    EXPECT_EQ(txt(l[4], "Cuenta"), QStringLiteral("DTO"));
    EXPECT_EQ(txt(l[4], "Debe-Haber"), QStringLiteral("D"));
    EXPECT_EQ(num(l[4], "Importe"), 50);
}

TEST_F(Recibo, DebitosYCobrado)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    const QString pregunta = QStringLiteral("La suma de Debitos Supera el Total Cobrado, El sistema ajustará "
                                            "los Importes a Aplicar, - Confirma???");
    // Collected 800 of 1000: No stops; Yes stores the customer's 800 and applies 800.
    pago("EF", "800");
    // Debits stay at 1000, so they now exceed the amount collected and the save has to ask.
    documentoVenta.totales.cobrado = Moneda(800);
    // This answers the question; rechazado() adds the OK for the message that follows the No, so
    // the order of the two matters.
    dialogos->responder(vbNo);
    rechazado(QStringLiteral("La suma de los Debitos supera el Total Cobrado!"));
    dialogos->responder(vbYes);
    grabarSinError();
    // The refusal cleared its own dialogs, so the one left is the question of this second save.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, pregunta);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención!"));
    EXPECT_EQ(num(lineasRecibo()[0], "Importe"), 800);
    EXPECT_EQ(num(filas(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION"))[0], "IMPORTE"), 800);

    // Collected 1200: no question, the customer's 1200 and 1000 applied.
    vaciar();
    dialogos->limpiar();
    sinPagos();
    pago("EF", "1200");
    // The customer is credited with all that was collected, but no more than the document's debits
    // is applied: 1200 against 1000 applies 1000, while 800 against 1000 applied 800.
    documentoVenta.totales.cobrado = Moneda(1200);
    grabarSinError();
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_EQ(num(lineasRecibo()[0], "Importe"), 1200);
    EXPECT_EQ(num(filas(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION"))[0], "IMPORTE"), 1000);

    // Nothing collected: no customer line, an application of 0.
    vaciar();
    sinPagos();
    documentoVenta.totales.cobrado = Moneda();
    // Debits go to zero along with the amount collected; at 1000 they would exceed it and bring up
    // the question again.
    documentoVenta.totales.debitos = Moneda();
    grabarSinError();
    EXPECT_EQ(lineasRecibo().size(), 0);
    EXPECT_EQ(num(filas(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION"))[0], "IMPORTE"), 0);
    // tienePagos is still on, so the receipt's header is stored next to the invoice even though it
    // has no entry lines.
    EXPECT_EQ(filasDe("V_MV_CPTE"), 2);
}

// Each case breaks one datum and leaves the rest in order, so the message can only come from that
// datum. No save succeeds in this test, which keeps the counters at the values rechazado()
// expects.
TEST_F(Recibo, ParadasSinNadaGuardado)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    // A cheque without bank code, although its account exists.
    pago("C3", "1000", {{ColVencimiento, "20/03/2026"}});
    rechazado(QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar"));
    // A card without its coupon number.
    sinPagos();
    // Member number and authorisation are given, so the coupon is the only text missing from the
    // card.
    pago("VI", "1000", {{ColSocioNro, "S"}, {ColAutorizacion, "A"}});
    rechazado(QString::fromUtf8("Los Campos Nº de Socio, Nº de Cupón, Cantidad de Cuotas y Autorización son "
                                "Obligatorios, completelos y vuelva a intentarlo"));
    // A discount of 50 whose account holds only blanks (and no setting).
    sinPagos();
    pago("EF", "950");
    documentoVenta.totales.descuentosCobro = Moneda(50);
    // An account made of blanks counts as missing, as an empty one would; the settings answer a
    // blank too and cannot supply it.
    ejecutar(*db, QStringLiteral("UPDATE TA_CUENTASIVA SET CB_DESCUENTO = '   '"));
    rechazado(QStringLiteral("No se ha informado la cuenta para imputar los Descuentos, corrija esto desde "
                             "configuración y vuelva a intentarlo"));
    // The income-tax withholding account, on a sale without withholdings.
    documentoVenta.totales.descuentosCobro = Moneda();
    ejecutar(*db, QStringLiteral("UPDATE TA_CUENTASIVA SET CB_RETGAN = NULL"));
    rechazado(QStringLiteral("No se ha informado la Cuenta Retención de Ganancias"));
}

TEST_F(Recibo, VencimientoQueNoEsFecha)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    // 31 February reaches the save as a due date announced but not valid. It ends in run-time
    // error 13, a type mismatch, and not in one of the stops with a text of their own, so
    // rechazado() does not serve here.
    pago("C3", "1000", {{ColCodBanco, "7"}, {ColVencimiento, "31/02/2026"}});
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("(13)")))
        << dialogos->vistos()[0].texto.toStdString();
    for (const char *tabla : {"V_MV_CPTE", "MV_ASIENTOS", "MV_APLICACION"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    // The receipt's book must not move either: the failed save gives its number back.
    EXPECT_EQ(contador("CBCT"), 7);
}

TEST_F(Recibo, NumeroDelRecibo)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    pago("EF", "1000");
    // The proposed number stored by another program: the one after the highest stored key.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES "
                                 "('CBCT', '000300000007A', 0), ('CBCT', '000300000041A', 0), "
                                 "('CBCT', '000300000099B', 0)"));
    grabarSinError();
    EXPECT_EQ(g.AstNro, QStringLiteral("00000042"));
    EXPECT_EQ(contador("CBCT"), 43);
    // Entry lines under the proposed key: passed over.
    prueba::ConNumeracion::asiento("CBCT", "0003", "00000043", "A");
    documentoVenta.numero.numero.clear(); // the save command proposes the invoice's next number
    grabarSinError();
    EXPECT_EQ(g.AstNro, QStringLiteral("00000044"));
    EXPECT_EQ(contador("CBCT"), 45);
}

} // namespace

namespace {

// Two workstations saving cash invoices at once: every invoice, receipt and entry its own number,
// and no save fails.
TEST_F(Recibo, DosEstacionesALaVez)
{
    // Saves made by each of the two workstations, so the totals below are 20.
    constexpr int Cada = 10;
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    pago("EF", "1000");
    // The second workstation is another process on the same database. It is started before the
    // loop so that its saves run against those made here.
    prueba::HijoConcurrente otra(base->cadena(), {QStringLiteral("contado"), QString::number(Cada)},
                                 QStringLiteral("kd_hijo_recibo"));
    for (int i = 0; i < Cada; ++i) {
        // Cleared on each turn so that the save proposes a fresh number; otherwise the next turn
        // would repeat the last one's.
        documentoVenta.numero.numero.clear();
        grabarSinError();
    }
    const QStringList lineas = otra.terminar();
    // The child's output must hold the line "listo 10 0".
    EXPECT_TRUE(lineas.contains(QStringLiteral("listo %1 0").arg(Cada))) << lineas.join(u'\n').toStdString();
    for (const char *tc : {"FC", "CBCT"}) {
        SCOPED_TRACE(tc);
        // A set drops repeated keys, so two documents with the same key would leave fewer than 20.
        QSet<QString> claves;
        for (const auto &fila : filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = ") +
                                      prueba::sql(QLatin1String(tc))))
            claves.insert(txt(fila, "IDCOMPROBANTE"));
        EXPECT_EQ(claves.size(), 2 * Cada);
    }
    for (const char *tc : {"FC", "CB"}) {
        SCOPED_TRACE(tc);
        QSet<int> asientos;
        // The pairs of entry number and document number are taken once each. A document spread
        // over two entries would give more than 20 pairs, and two documents sharing an entry
        // number would leave fewer than 20 numbers in the set; the two counts below are needed
        // together.
        const auto lineasDe =
            filas(QStringLiteral("SELECT DISTINCT [NUMERO ASIENTO] AS N, NUMERO FROM MV_ASIENTOS "
                                 "WHERE TC = ") +
                  prueba::sql(QLatin1String(tc)));
        for (const auto &fila : lineasDe)
            asientos.insert(int(num(fila, "N")));
        EXPECT_EQ(lineasDe.size(), 2 * Cada); // one entry number per document
        EXPECT_EQ(asientos.size(), 2 * Cada);
    }
    // The counter must have moved once for each receipt, from 7 to 27, with no number skipped.
    EXPECT_EQ(contador("CBCT"), 7 + 2 * Cada);
    EXPECT_EQ(filasDe("MV_APLICACION"), 2 * Cada);
}

// The link lost right after the last line of the sale's entry: neither the entry nor the document
// is left, and the next save stores them.
TEST_F(Recibo, EnlacePerdidoTrasLaUltimaLineaDelAsientoDeVenta)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    etapa->GeneraAsientoVadoza = true;
    // Without a receipt the entry lines stored are the sale's alone, so the last one counted is
    // also the last of the sale's entry.
    documentoVenta.totales.tienePagos = false;
    sinPagos();
    // The bracket after the name keeps out other tables whose names merely begin the same way, and
    // the pattern allows any spacing between the words.
    const QRegularExpression lineaAsiento(QStringLiteral("INSERT\\s+INTO\\s+MV_ASIENTOS\\s*\\("),
                                          QRegularExpression::CaseInsensitiveOption);
    // A first document tells how many entry lines a sale of these lines writes.
    int lineas = 0;
    // The observer is called after each statement and holds references to this test's locals, so
    // it has to be replaced or emptied before they go.
    observador.trasSentencia = [&](const QString &sentencia) {
        if (lineaAsiento.match(sentencia).hasMatch())
            ++lineas;
    };
    grabarSinError();
    // With no lines counted the cut below would never come, and the test would prove nothing.
    ASSERT_GT(lineas, 0);
    // The state after the good save is the mark against which the failed one is measured.
    const int documentos = filasDe("V_MV_CPTE"), asientos = filasDe("MV_ASIENTOS");
    const long numero = contador("FC");

    int vistas = 0;
    observador.trasSentencia = [&](const QString &sentencia) {
        // The count goes up only on an entry line, and the link is cut once, when it reaches the
        // last line of the entry.
        if (lineaAsiento.match(sentencia).hasMatch() && ++vistas == lineas)
            prueba::cortarEnlace(db->gCnn());
    };
    documentoVenta.numero.numero.clear();
    // The number's book is read next: the data layer makes the link again and keeps the read's
    // failure for the save, which stops with nothing stored and tells the lost link once.
    dialogos->responder(vbOK);
    grabar();
    // No entry line was written after the cut, so the save did not try again by itself.
    EXPECT_EQ(vistas, lineas);
    EXPECT_TRUE(hayError);
    // A lost link must not be taken for a number already in use, which would call for a new
    // number.
    EXPECT_FALSE(g.mRenumerar);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("11 Se perdió la conexión con el servidor durante la grabación; el comprobante no "
                       "se grabó. Vuelva a grabarlo."));

    // A connection of its own finds nothing of the second document.
    ADODB::Connection otra;
    otra.Open(base->cadena());
    auto cuentaEn = [&](const QString &sql) {
        const auto fs = prueba::filasDe(otra, sql);
        // An empty result gives -1, so a query that brings no row cannot pass for a count of zero.
        return fs.isEmpty() ? -1 : fs.first().constBegin().value().CLng();
    };
    EXPECT_EQ(cuentaEn(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE")), documentos);
    EXPECT_EQ(cuentaEn(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS")), asientos);
    EXPECT_EQ(cuentaEn(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'FC'")),
              numero);
    otra.Close();

    // The cut is removed before the next save, which has to run to its end.
    observador.trasSentencia = {};
    documentoVenta.numero.numero.clear();
    dialogos->limpiar();
    grabarSinError();
    EXPECT_EQ(filasDe("V_MV_CPTE"), documentos + 1);
    // The same sale writes the same number of lines, so the entry lines double while the documents
    // grow by one.
    EXPECT_EQ(filasDe("MV_ASIENTOS"), 2 * asientos);
}

} // namespace

namespace {

// The link lost right after the receipt's header: one message, the save's, with its cause; nothing
// of the invoice or its receipt is left, and the next save stores them.
TEST_F(Recibo, EnlacePerdidoTrasLaCabeceraDelReciboUnSoloMensaje)
{
    tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
    pago("EF", "1000");
    // The bracket keeps out V_MV_CPTEINSUMOS, whose name begins with that of the header table.
    const QRegularExpression cabecera(QStringLiteral("INSERT\\s+INTO\\s+V_MV_CPTE\\s*\\("),
                                      QRegularExpression::CaseInsensitiveOption);
    int vistas = 0;
    observador.trasSentencia = [&](const QString &sentencia) {
        // The first header is the invoice's and the second the receipt's, so the cut falls when
        // both are written but not yet committed.
        if (cabecera.match(sentencia).hasMatch() && ++vistas == 2)
            prueba::cortarEnlace(db->gCnn());
    };
    dialogos->responder(vbOK);
    grabar();
    // Exactly two headers: after the cut neither the invoice nor the receipt was tried again.
    EXPECT_EQ(vistas, 2);
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("11 Se perdió la conexión con el servidor durante la grabación; el comprobante no "
                       "se grabó. Vuelva a grabarlo."));
    // The invoice's header and entry had gone in before the link fell; they must go with the
    // receipt, since both belong to one transaction.
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(filasDe("MV_ASIENTOS"), 0);
    EXPECT_EQ(filasDe("MV_APLICACION"), 0);

    observador.trasSentencia = {};
    documentoVenta.numero.numero.clear();
    dialogos->limpiar();
    grabarSinError();
    // The repeated save stores the invoice, its receipt and the single application that ties them.
    EXPECT_EQ(filasDe("V_MV_CPTE"), 2);
    EXPECT_EQ(filasDe("MV_APLICACION"), 1);
}

} // namespace
