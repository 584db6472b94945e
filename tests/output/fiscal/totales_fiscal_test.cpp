// The end of a fiscal document on the engine of this run against the printer simulator: the
// seller and balance lines, the payments and discounts of each road, the subtotal check with its
// rounding adjustment of the stored header and the totals engine, the close, and a step that fails.
#include "output/corrida_fiscal_prueba.h"
#include "output/fiscal/totales_impresos.h"
#include "support/dialogos_prueba.h"

namespace {

using prueba::ColumnasCorrida;

QStringList listaTotales(const std::vector<const char *> &textos)
{
    QStringList l;
    for (const char *t : textos)
        l << QString::fromUtf8(t);
    return l;
}

Moneda importeTotales(const char *texto)
{
    return Moneda::desdeTexto(QString::fromLatin1(texto));
}

class TotalesFiscalPrueba : public prueba::CorridaFiscalPrueba {
protected:
    // The payment-road lines of a kind ("SendTicketPayment", "SendInvoicePayment") with a qualifier.
    QList<QStringList> pagosControl(const char *operacion, const char *calificador) const
    {
        QList<QStringList> r;
        for (const QStringList &p : control->de(QString::fromLatin1(operacion)))
            if (p.value(2) == QString::fromLatin1(calificador))
                r << p;
        return r;
    }
    // A document whose one article makes the printer's subtotal `subtotal`, stored with `importe`.
    void documentoDe(const char *tipo, const char *letra, const char *subtotal, const char *importe,
                     const ColumnasCorrida &cabeceraExtra = {})
    {
        nuevo(tipo, letra);
        ColumnasCorrida c{{"IMPORTE", Valor(importeTotales(importe))}};
        c += cabeceraExtra;
        cabecera(c);
        const bool neto = QString::fromLatin1(letra) == u"A";
        articulo({{"IMPORTE", Valor(importeTotales(subtotal))},
                  {"IMPORTE_S_IVA", Valor(neto ? importeTotales(subtotal) : Moneda())},
                  {"ALICIVA", Valor(neto ? 0.0 : 21.0)},
                  {"EXENTO", Valor(qint64(neto ? 1 : 0))}});
    }
    // The control's calls of a kind but the clearing of a document left open, at the start.
    QList<QStringList> delDocumentoControl(const char *operacion) const
    {
        QList<QStringList> r;
        for (const QStringList &p : control->de(QString::fromLatin1(operacion)))
            if (p.value(0) != u"CANCELAR")
                r << p;
        return r;
    }
    int filasDe(const QString &sql) { return int(filas(sql).size()); }
    // The rows of a query of this test's document, its key bound.
    QList<QHash<QString, Valor>> delDocumento(const QString &sql)
    {
        return prueba::filasDe(db->gCnn(), sql, {Valor(id)});
    }
};

TEST_F(TotalesFiscalPrueba, LosPagosDeCadaCamino)
{
    // A ticket paid in cash, with an empty cash description.
    documentoDe("TK", "B", "45.50", "45.50");
    auto s = imprimir(importeTotales("45.50"), {}, {}, {}, {}, QString());
    EXPECT_FALSE(s.error);
    EXPECT_EQ(pagosControl("SendTicketPayment", "T"),
              (QList<QStringList>{listaTotales({"Efectivo ", "000004550", "T"})}));
    ASSERT_EQ(impresora.cerrados().size(), 1u);
    EXPECT_EQ(impresora.cerrados().back().tipo, QStringLiteral("TK"));
    EXPECT_FALSE(impresora.documentoAbierto());

    // An invoice without cash, cheques or card: the printer's subtotal on the account.
    documentoDe("FC", "B", "121", "121");
    s = imprimir();
    EXPECT_FALSE(s.error);
    EXPECT_EQ(pagosControl("SendInvoicePayment", "T").value(0),
              listaTotales({"Cuenta Corriente", "00000012100", "T"}));
    EXPECT_EQ(control->de(QStringLiteral("CloseInvoice")),
              (QList<QStringList>{listaTotales({"F", "B", "."})}));

    // Cash, cheques and card on an invoice: nine integer digits, no account line; the card's name.
    documentoDe("FC", "B", "121", "121");
    s = imprimir(Moneda(100), Moneda(20), Moneda(1), {}, QStringLiteral("Visa"));
    EXPECT_EQ(pagosControl("SendInvoicePayment", "T").mid(0, 3),
              (QList<QStringList>{listaTotales({"Efectivo ", "00000010000", "T"}),
                                  listaTotales({"Cheques ", "00000002000", "T"}),
                                  listaTotales({"Visa", "00000000100", "T"})}));
    EXPECT_EQ(s.tarjeta, QStringLiteral("Visa"));

    // A credit note with a card amount and no card name.
    documentoDe("NC", "B", "121", "121");
    s = imprimir({}, {}, Moneda(121), {}, QString());
    EXPECT_FALSE(s.error);
    EXPECT_EQ(pagosControl("SendTicketPayment", "T"),
              (QList<QStringList>{listaTotales({"Tarjeta", "000012100", "T"})}));
    EXPECT_EQ(s.tarjeta, QStringLiteral("Tarjeta"));
    EXPECT_EQ(control->de(QStringLiteral("CloseInvoice")),
              (QList<QStringList>{listaTotales({"N", "B", ""})}));

    // A delivery note closes with its text.
    documentoDe("RM", "R", "0", "0");
    EXPECT_FALSE(imprimir().error);
    EXPECT_EQ(control->de(QStringLiteral("CloseInvoice")),
              (QList<QStringList>{listaTotales({"E", "R", "Gracias por su compra"})}));
    EXPECT_TRUE(delDocumentoControl("SendInvoicePayment").isEmpty());
}

TEST_F(TotalesFiscalPrueba, ElDescuentoYLaPercepcion)
{
    const struct {
        const char *caso;
        const char *tipo;
        bool conBiblioteca;
        const char *operacion; // what carries the discount
        std::vector<const char *> descuento;
        std::vector<const char *> percepcion; // the other-tax call, empty when none is sent
    } casos[] = {
        // A ticket's discount goes as a line taken back at its items' rate.
        {"ticket",
         "TK",
         false,
         "SendTicketItem",
         {"Descuento", "1000", "000001234", "2100", "R", "", "", ""},
         {}},
        // A ticket-invoice's and a credit note's too, on the invoice's item call.
        {"nota de crédito",
         "NC",
         false,
         "SendInvoiceItem",
         {"Descuento", "1000", "000001234", "2100", "R", "", "", "", "", "", "0000", ""},
         {"Perc.IB: ", "O", "000000333", ""}},
        {"factura",
         "FC",
         false,
         "SendInvoiceItem",
         {"Descuento", "1000", "000001234", "2100", "R", "", "", "", "", "", "0000", ""},
         {"Perc.IB: ", "O", "000000334", ""}},
        {"factura, biblioteca",
         "FC",
         true,
         "EnviarComando",
         {"0B04", "0000", "Descuento", "000000001234", "2100", "0", "7"},
         {"7", "Perc.IB: ", "3.34"}},
        {"ticket, biblioteca",
         "TK",
         true,
         "EnviarComando",
         {"0A04", "0000", "Descuento", "000000001234", "2100", "0", "7"},
         {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        modelo(c.conBiblioteca ? Rt_PrnFiscal::ModeloBiblioteca : ModeloControl);
        documentoDe(c.tipo, "B", "121", "121", {{"RETIBR_IMPORTE", Valor(importeTotales("3.335"))}});
        const auto s = imprimir(Moneda(200), {}, {}, importeTotales("12.345"));
        EXPECT_FALSE(s.error);
        EXPECT_EQ(s.descuento, importeTotales("12.34")); // half to even
        const QList<QStringList> enviados = c.conBiblioteca ? biblioteca->de(QString::fromLatin1(c.operacion))
                                                            : delDocumentoControl(c.operacion);
        // The call that carries the discount (a ticket's items go by the same call before it).
        QStringList descuento;
        for (const QStringList &e : enviados)
            if (e.join(u'|').contains(QStringLiteral("Descuento"))) {
                descuento = e;
                break;
            }
        EXPECT_EQ(descuento, listaTotales(c.descuento));
        const QList<QStringList> tributos = c.conBiblioteca
                                                ? biblioteca->de(QStringLiteral("CargarOtrosTributos"))
                                                : control->de(QStringLiteral("SendInvoicePerception"));
        EXPECT_EQ(tributos.value(0), listaTotales(c.percepcion));
    }
}

TEST_F(TotalesFiscalPrueba, LaLineaDelVendedor)
{
    sql(QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('   7', 'Ana')"));
    sql(QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('   8', "
                       "'Bartolomeo Fernandez de la Torre')"));
    const struct {
        const char *caso;
        const char *ajusteVendedor;
        const char *vendedor; // nullptr: none
        const char *linea;
    } casos[] = {
        {"no", "no", "   7", "Gracias por su Compra"},
        {"sin vendedor", "SI", nullptr, "GRACIAS POR SU COMPRA"},
        {"con vendedor", "", "   7", "7 Ana"},
        {"nombre largo", "", "   8", "8 Bartolomeo Fernande"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ajuste("PFVendedor", c.ajusteVendedor);
        for (const char *tipo : {"FC", "TK"}) {
            SCOPED_TRACE(tipo);
            documentoDe(
                tipo, "B", "121", "121",
                {{"IDVENDEDOR", c.vendedor ? Valor(QString::fromLatin1(c.vendedor)) : Valor::Null()}});
            EXPECT_FALSE(imprimir(Moneda(121)).error);
            const bool ticket = QString::fromLatin1(tipo) == u"TK";
            const QList<QStringList> lineas =
                ticket ? pagosControl("SendTicketPayment", "D") : pagosControl("SendInvoicePayment", "T");
            ASSERT_FALSE(lineas.isEmpty());
            EXPECT_EQ(lineas.last(), (QStringList{QString::fromLatin1(c.linea), QStringLiteral("000000000"),
                                                  QString::fromLatin1(ticket ? "D" : "T")}));
        }
    }
    // The library prints no seller line on a ticket.
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    documentoDe("TK", "B", "121", "121", {{"IDVENDEDOR", Valor(QStringLiteral("   7"))}});
    EXPECT_FALSE(imprimir(Moneda(121)).error);
    const QList<QStringList> pagos = biblioteca->de(QStringLiteral("CargarPago"));
    ASSERT_EQ(pagos.size(), 1);
    EXPECT_EQ(pagos.at(0).value(3), QStringLiteral("Efectivo "));
}

TEST_F(TotalesFiscalPrueba, LaLineaDeSaldo)
{
    ajuste("muestraSaldoTK", "si");
    sql(QStringLiteral(
        "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('  30', "
        "'30 dias', 30)"));
    sql(QStringLiteral(
        "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES ('   1', "
        "'Contado', 0)"));
    // The account's open documents: a debt of 1600,5 and a credit of 100.
    sql(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('  456', 'CLIENTE')"));
    sql(QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES "
                       "('  456', 'FC', '0001', '00000901', 'A', 1600.5)"));
    sql(QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES "
                       "('  456', 'NC', '0001', '00000902', 'A', -100)"));
    const struct {
        const char *caso;
        const char *condicion, *cuenta;
        const char *linea; // nullptr: none
    } casos[] = {
        {"sin saldo", "  30", "  123", "SALDO 00.00"},
        {"con saldo", "  30", "  456", "SALDO 1500,5"},
        {"contado", "   1", "  456", nullptr},
        {"condición que no está", "  99", "  456", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        documentoDe("FC", "B", "121", "121",
                    {{"IDCOND_CPRA_VTA", Valor(QString::fromLatin1(c.condicion))},
                     {"CUENTA", Valor(QString::fromLatin1(c.cuenta))}});
        EXPECT_FALSE(imprimir(Moneda(121)).error);
        const QList<QStringList> d = pagosControl("SendInvoicePayment", "D");
        if (c.linea)
            EXPECT_EQ(d, (QList<QStringList>{QStringList{QString::fromLatin1(c.linea),
                                                         QStringLiteral("000000000"), QStringLiteral("D")}}));
        else
            EXPECT_TRUE(d.isEmpty());
    }
    // The library sends no balance line and asks for no subtotal.
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    documentoDe(
        "FC", "B", "121", "120",
        {{"IDCOND_CPRA_VTA", Valor(QStringLiteral("  30"))}, {"CUENTA", Valor(QStringLiteral("  456"))}});
    const auto s = imprimir(Moneda(121));
    EXPECT_FALSE(s.error);
    EXPECT_EQ(s.ajuste, QString());
    EXPECT_TRUE(biblioteca->de(QStringLiteral("ConsultarSubTotal")).isEmpty());
    for (const QStringList &p : biblioteca->de(QStringLiteral("CargarPago")))
        EXPECT_FALSE(p.value(3).startsWith(QStringLiteral("SALDO"))) << p.join(u'|').toStdString();
}

TEST_F(TotalesFiscalPrueba, ElSubtotalMayorSeCorrigeConUnDescuento)
{
    const struct {
        const char *caso;
        const char *tipo, *subtotal;
        bool linea;
    } casos[] = {
        {"factura 101.50", "FC", "101.50", true},
        {"factura 100.80", "FC", "100.80", false},
        {"ticket 101.50", "TK", "101.50", true},
        {"ticket 100.80", "TK", "100.80", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        documentoDe(c.tipo, "B", c.subtotal, "100");
        const auto s = imprimir(Moneda(102));
        EXPECT_FALSE(s.error);
        EXPECT_EQ(s.ajuste, QString());
        const bool ticket = c.tipo == std::string("TK");
        QList<QStringList> lineas;
        for (const QStringList &p :
             ticket ? control->de(QStringLiteral("SendTicketItem")) : pagosControl("SendInvoicePayment", "D"))
            if (p.value(0).startsWith(QStringLiteral("Descuento")))
                lineas << p;
        if (!c.linea)
            EXPECT_TRUE(lineas.isEmpty());
        else if (ticket) // a line taken back at the items' rate
            EXPECT_EQ(lineas, (QList<QStringList>{listaTotales(
                                  {"Descuento", "1000", "000000150", "2100", "R", "", "", ""})}));
        else
            EXPECT_EQ(lineas, (QList<QStringList>{listaTotales({"Descuento: ", "00000000150", "D"})}));
        // The subtotal is asked for twice.
        EXPECT_EQ(control
                      ->de(c.tipo == std::string("TK") ? QStringLiteral("SubtotalTicket")
                                                       : QStringLiteral("SubtotalInvoice"))
                      .size(),
                  2);
    }
}

// The printer's subtotal below the stored total by 0.02 or more: the header and the engine take
// the printer's amounts, with one action row, in one transaction.
TEST_F(TotalesFiscalPrueba, ElAjustePorRedondeo)
{
    const struct {
        const char *caso;
        const char *importe;   // stored; the printer makes 176.25 (150 + 26.25 of VAT)
        const char *noGravado; // the engine's
        const char *gravadoEsperado, *noGravadoEsperado;
        bool ajusta;
    } casos[] = {
        {"sin no gravado", "176.30", "0", "149.95", "0", true},
        {"no gravado mayor que la diferencia", "176.30", "10", "140.05", "9.95", true},
        {"no gravado menor que la diferencia", "176.30", "0.03", "149.98", "0", true},
        {"diferencia de un centavo", "176.26", "0", nullptr, nullptr, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        nuevo("FC", "A");
        cabecera({{"IMPORTE", Valor(importeTotales(c.importe))}, {"NETOGRAVADO", Valor(Moneda(150))}});
        articulo({{"IMPORTE_S_IVA", Valor(Moneda(100))}, {"ALICIVA", Valor(21.0)}});
        articulo({{"IMPORTE_S_IVA", Valor(Moneda(50))}, {"ALICIVA", Valor(10.5)}});
        totales = TotalesImpresos{};
        totales.total = importeTotales(c.importe);
        totales.iva = importeTotales("21.02");
        totales.iva2 = importeTotales("5.25");
        totales.netoNoGravado = importeTotales(c.noGravado);
        totales.netoGravado = Moneda(150);
        totales.alicuotaIva = Moneda(21);
        totales.alicuotaIva2 = Moneda::desdeTexto(QStringLiteral("10,5"));
        totales.ivaRecargo = importeTotales("1.5");
        const int acciones = filasDe(QStringLiteral("SELECT ID FROM V_MV_CPTEACCIONES"));
        const auto s = imprimir(Moneda(200));
        EXPECT_FALSE(s.error);
        const auto h =
            delDocumento(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ?")).value(0);
        if (!c.ajusta) {
            EXPECT_EQ(s.ajuste, QString());
            EXPECT_EQ(h.value(QStringLiteral("IMPORTE")).CCur(), importeTotales(c.importe));
            EXPECT_EQ(totales.total, importeTotales(c.importe));
            EXPECT_EQ(filasDe(QStringLiteral("SELECT ID FROM V_MV_CPTEACCIONES")), acciones);
            continue;
        }
        EXPECT_EQ(s.ajuste, QStringLiteral("AJUSTARIMPORTES"));
        const Moneda gravado = importeTotales(c.gravadoEsperado),
                     noGravado = importeTotales(c.noGravadoEsperado);
        EXPECT_EQ(h.value(QStringLiteral("IMPORTE")).CCur(), importeTotales("176.25"));
        EXPECT_EQ(h.value(QStringLiteral("NETOGRAVADO")).CCur(), gravado);
        EXPECT_EQ(h.value(QStringLiteral("NETONOGRAVADO")).CCur(), noGravado);
        EXPECT_EQ(h.value(QStringLiteral("IMPORTE_S_IVA")).CCur(), gravado + noGravado);
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVA")).CCur(), Moneda(21)); // 21.02 + (26.25 - 26.27)
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVA2")).CCur(), importeTotales("5.25"));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVAREC")).CCur(), importeTotales("1.5"));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIMPUESTOSINTERNOS")).CCur(), Moneda());
        EXPECT_DOUBLE_EQ(h.value(QStringLiteral("ALICIVA")).CDbl(), 21.0);
        EXPECT_DOUBLE_EQ(h.value(QStringLiteral("ALICIVA2")).CDbl(), 10.5);
        EXPECT_DOUBLE_EQ(h.value(QStringLiteral("ALICIVA3")).CDbl(), 0.0);
        EXPECT_DOUBLE_EQ(h.value(QStringLiteral("ALICIVA4")).CDbl(), 0.0);
        const auto a =
            delDocumento(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = ?"));
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ(a.at(0).value(QStringLiteral("TIPO_ACCION")).textoNoNulo(), QStringLiteral("M"));
        EXPECT_EQ(a.at(0).value(QStringLiteral("SYSTEMUSER")).textoNoNulo(),
                  QStringLiteral("ajuste x redondeo automatico"));
        EXPECT_EQ(totales.total, importeTotales("176.25"));
        EXPECT_EQ(totales.netoGravado, gravado);
        EXPECT_EQ(totales.netoNoGravado, noGravado);
        EXPECT_EQ(totales.iva, Moneda(21));
        EXPECT_EQ(totales.iva2, importeTotales("5.25"));
        EXPECT_EQ(totales.ivaRecargo, importeTotales("1.5"));
    }
}

// A rewrite that fails changes nothing, tells the database's text and leaves the marker empty.
TEST_F(TotalesFiscalPrueba, UnAjusteQueFallaNoCambiaNada)
{
    nuevo("FC", "A");
    cabecera({{"IMPORTE", Valor(importeTotales("121.05"))}});
    articulo({{"IMPORTE_S_IVA", Valor(Moneda(100))}, {"ALICIVA", Valor(21.0)}});
    totales.total = importeTotales("121.05");
    totales.iva = Moneda(21);
    sql(QStringLiteral("DROP TABLE V_MV_CPTEACCIONES"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    const auto s = imprimir(Moneda(200));
    EXPECT_FALSE(s.error); // the document is printed
    EXPECT_EQ(s.ajuste, QString());
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
    EXPECT_EQ(totales.total, importeTotales("121.05"));
    EXPECT_EQ(totales.iva, Moneda(21));
    const auto h = delDocumento(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE IDCOMPROBANTE = ?"));
    EXPECT_EQ(h.value(0).value(QStringLiteral("IMPORTE")).CCur(), importeTotales("121.05"));
    EXPECT_EQ(impresora.cerrados().size(), 1u);
}

// Once a step fails nothing more is sent; the document is cancelled and not printed.
TEST_F(TotalesFiscalPrueba, UnPasoQueFallaCancelaElDocumento)
{
    const struct {
        const char *caso;
        const char *tipo;
        const char *rechazado;
        bool cierreZ; // the ticket's notice comes first
    } casos[] = {
        {"ticket sin efectivo", "TK", "Efectivo ", true},
        {"nota de crédito sin efectivo", "NC", "Efectivo ", false},
        {"factura sin efectivo", "FC", "Efectivo ", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        documentoDe(c.tipo, "B", "121", "121");
        control->rechazarPago = QString::fromLatin1(c.rechazado);
        DialogosDePrueba dialogos;
        if (c.cierreZ)
            dialogos->responder(vbOK);
        dialogos->responder(vbOK);
        const std::size_t cerrados = impresora.cerrados().size();
        const auto s = imprimir(Moneda(50), Moneda(50), Moneda(21), Moneda(5));
        EXPECT_TRUE(s.error) << control->llamadas.join(u'\n').toStdString();
        EXPECT_EQ(s.error2, -1);
        int i = 0;
        if (c.cierreZ) {
            EXPECT_EQ(dialogos->vistos().at(i).titulo, QStringLiteral("ATENCION"));
            EXPECT_EQ(dialogos->vistos().at(i).texto,
                      QStringLiteral("APARENTEMENTE NO SE REALIZÓ EL CIERRE Z DEL DIA ANTERIOR\r\n"
                                     "RECUERDE REALIZAR EL CIERRE"));
            ++i;
        }
        EXPECT_EQ(dialogos->vistos().at(i).titulo, QStringLiteral("Aviso al operador"));
        // Nothing after the refused line: no cheques, card, seller line or close.
        const QStringList todas = control->llamadas;
        qsizetype rechazo = -1;
        for (qsizetype n = 0; n < todas.size(); ++n)
            if (todas.at(n).split(u'|').value(1) == QString::fromLatin1(c.rechazado))
                rechazo = n;
        ASSERT_GE(rechazo, 0);
        for (const QString &l : todas.mid(rechazo + 1))
            EXPECT_TRUE(l.startsWith(QStringLiteral("SendInvoicePayment|CANCELACION"))) << l.toStdString();
        EXPECT_FALSE(impresora.documentoAbierto());
        EXPECT_EQ(impresora.cerrados().size(), cerrados);
        control->rechazarPago.clear();
    }
}

// Bad input: a subtotal answer that is not digits fails the step, with no adjustment.
TEST_F(TotalesFiscalPrueba, UnSubtotalQueNoSonCifrasFallaElPaso)
{
    for (const char *respuesta : {"00000001X100", "", "12,50", "0000000-1210"}) {
        SCOPED_TRACE(respuesta);
        documentoDe("FC", "A", "100", "150");
        control->respuesta5 = QString::fromLatin1(respuesta);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        const auto s = imprimir(Moneda(200));
        EXPECT_TRUE(s.error);
        EXPECT_EQ(s.ajuste, QString());
        EXPECT_TRUE(pagosControl("SendInvoicePayment", "T").isEmpty());
        const auto h = delDocumento(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE IDCOMPROBANTE = ?"));
        EXPECT_EQ(h.value(0).value(QStringLiteral("IMPORTE")).CCur(), Moneda(150));
        EXPECT_FALSE(impresora.documentoAbierto());
        control->respuesta5.reset();
    }
}

// A close whose answer is lost: the driver asks the printer. A ticket it printed counts as printed
// with the printer's number; one it never closed is cancelled on it and fails; a printer that
// cannot tell leaves the close unconfirmed, nothing cancelled. On both back-ends.
TEST_F(TotalesFiscalPrueba, UnCierreSinRespuestaSePreguntaALaImpresora)
{
    enum Fin { Impreso, NoImpreso, SinConfirmar };
    const struct {
        const char *caso;
        bool hecho;    // the printer closed the ticket before the answer was lost
        bool enmudece; // and answers nothing more after it
        Fin fin;
    } casos[] = {
        {"cerrado y respuesta perdida", true, false, Impreso},
        {"el cierre no llegó", false, false, NoImpreso},
        {"cerrado y la impresora calla", true, true, SinConfirmar},
        {"no cerrado y la impresora calla", false, true, SinConfirmar},
    };
    for (const QString &m : {ModeloControl, Rt_PrnFiscal::ModeloBiblioteca}) {
        modelo(m);
        for (const auto &c : casos) {
            SCOPED_TRACE(m.toStdString() + " " + c.caso);
            impresora.enmudecida = false;
            documentoDe("TK", "B", "121", "121");
            impresora.contadores[QStringLiteral("TK|")] = numero - 1;
            const std::size_t cerrados = impresora.cerrados().size();
            impresora.perderRespuesta = SimuladorFiscal::PerdidaRespuesta{
                QStringLiteral("CERRAR"), c.hecho, PerdidaFiscal::Silencio, 1, c.enmudece};
            DialogosDePrueba dialogos;
            if (c.fin == NoImpreso) {
                dialogos->responder(vbOK); // the Cierre Z notice of a ticket that did not close
                dialogos->responder(vbOK); // "Encienda el controlador Fiscal ..."
            }
            const auto s = imprimir(Moneda(121));
            const Rt_PrnFiscal::CierreImpresionFiscal cierre = Rt_PrnFiscal::UltimoCierreFiscal();
            EXPECT_EQ(s.error, c.fin != Impreso);
            EXPECT_EQ(cierre.sinConfirmar, c.fin == SinConfirmar);
            EXPECT_EQ(impresora.cerrados().size(), cerrados + (c.hecho ? 1 : 0));
            if (c.fin == Impreso) {
                EXPECT_EQ(cierre.numero, std::optional<qint64>(numero));
            }
            if (c.fin == NoImpreso) {
                EXPECT_FALSE(impresora.documentoAbierto());
                EXPECT_GE(impresora.cancelados(), 1);
            }
            if (c.fin == SinConfirmar) {
                for (const DialogoVisto &v : dialogos->vistos())
                    EXPECT_NE(v.titulo, QStringLiteral("Aviso al operador")) << v.texto.toStdString();
            }
        }
    }
    impresora.enmudecida = false;
}

// Bad input on a serial line: the answer to the ticket's close comes back cut, with a wrong
// checksum or as garbage, once or on every try. The close is done once (a frame sent again gets
// the printer's last answer, it is not closed twice) and the ticket counts as printed, with its
// number, once the printer is asked; nothing is left open.
TEST_F(TotalesFiscalPrueba, UnaRespuestaEstropeadaAlCierreNoImprimeDosVeces)
{
    Pseudoterminal pty;
    ASSERT_GE(pty.maestro, 0);
    ServidorSerieFiscal servidor(impresora, pty.maestro);
    const QString esclavo = pty.esclavo;
    Rt_PrnFiscal::fijarAbridorLinea(
        [esclavo](const QString &) { return std::make_unique<LineaSerie>(esclavo, 1000); });
    const struct {
        const char *caso;
        PerdidaFiscal forma;
        int veces;
    } casos[] = {
        {"cortada", PerdidaFiscal::Cortada, 1},
        {"suma errónea", PerdidaFiscal::SumaErronea, 1},
        {"basura", PerdidaFiscal::Basura, 1},
        {"suma errónea en cada intento", PerdidaFiscal::SumaErronea, 2},
        {"basura en cada intento", PerdidaFiscal::Basura, 2},
    };
    for (const QString &m : {ModeloControl, Rt_PrnFiscal::ModeloBiblioteca}) {
        modelo(m);
        for (const auto &c : casos) {
            SCOPED_TRACE(m.toStdString() + " " + c.caso);
            documentoDe("TK", "B", "121", "121");
            impresora.contadores[QStringLiteral("TK|")] = numero - 1;
            const std::size_t cerrados = impresora.cerrados().size();
            impresora.perderRespuesta =
                SimuladorFiscal::PerdidaRespuesta{QStringLiteral("CERRAR"), true, c.forma, c.veces, false};
            DialogosDePrueba dialogos;
            const auto s = imprimir(Moneda(121));
            EXPECT_FALSE(s.error);
            EXPECT_EQ(impresora.cerrados().size(), cerrados + 1);
            EXPECT_FALSE(impresora.documentoAbierto());
            // The control's close answers the number; the library's tells it when it was asked.
            const std::optional<qint64> impreso = Rt_PrnFiscal::UltimoCierreFiscal().numero;
            if (m == ModeloControl)
                EXPECT_EQ(impreso, std::optional<qint64>(numero));
            else
                EXPECT_EQ(impreso.value_or(numero), numero);
            EXPECT_FALSE(impresora.perderRespuesta.has_value());
        }
        // One road open at a time on the port: the next back-end opens its own.
        Rt_PrnFiscal::biblioteca().Desconectar();
        Rt_PrnFiscal::control().PortNumber(1);
    }
}

} // namespace
