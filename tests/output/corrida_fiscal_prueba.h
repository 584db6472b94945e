/*
 * Lets a test run the fiscal print driver in-process and read the outcome at three levels: the
 * calls its back-end received, the document in the simulator, and the totals. Both back-ends are
 * replaced by subclasses that write an overridden call into a string list and then pass it on to
 * the real class. A test calls nuevo to choose type and key, stores rows with cabecera, tarea,
 * articulo and otroConcepto, then calls imprimir. The key in tc and id ties these steps together:
 * the row helpers store under it and imprimir cuts it up for the driver. Because id starts empty,
 * nuevo has to come before the first row.
 */
#pragma once
// Fixture of the fiscal print driver's steps on the engine of this run against the printer
// simulator: a stored document with its task, article and other-concept rows, the driver called as
// the sales form's save calls it, and both back-ends over the simulator keeping what each call got.

#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/linea_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/fiscal/totales_impresos.h"
#include "output/reports/impresora_fiscal.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace prueba {

// The library over the road, keeping each item, extra line, payment, discount and other tax as
// "call|value|value...".
class BibliotecaCorrida : public Rt_PrnFiscal::BibliotecaEpson {
public:
    // Calls of different kinds stand here in the order they came, so a test can check sequence as
    // well as content. An entry is added before the base class runs, so a call that the base class
    // then refuses is listed too.
    QStringList llamadas;
    std::int32_t CargarTextoExtra(const QString &texto) override
    {
        llamadas << QStringLiteral("CargarTextoExtra|") + texto;
        return BibliotecaEpson::CargarTextoExtra(texto);
    }
    // The parameters uno and vacio are passed on but not kept. After de removes the name, the
    // positions are modificador 0, descripcion 1, cantidad 2, precio 3, codigoIva 4, conImpuesto
    // 5, impuesto 6, codigo 7 and unidad 8.
    std::int32_t ImprimirItem(std::int32_t modificador, const QString &descripcion, const QString &cantidad,
                              const QString &precio, std::int32_t codigoIva, std::int32_t conImpuesto,
                              const QString &impuesto, std::int32_t uno, const QString &codigo,
                              const QString &vacio, std::int32_t unidad) override
    {
        llamadas << QStringList{QStringLiteral("ImprimirItem"),
                                QString::number(modificador),
                                descripcion,
                                cantidad,
                                precio,
                                QString::number(codigoIva),
                                QString::number(conImpuesto),
                                impuesto,
                                codigo,
                                QString::number(unidad)}
                        .join(u'|');
        return BibliotecaEpson::ImprimirItem(modificador, descripcion, cantidad, precio, codigoIva,
                                             conImpuesto, impuesto, uno, codigo, vacio, unidad);
    }
    // Keeps modificador, tipoPago, importe and descripcion, as positions 0 to 3 in de. The
    // constant zero and the three empty texts reach the base class but leave no trace in the list.
    std::int32_t CargarPago(std::int32_t modificador, std::int32_t tipoPago, std::int32_t cero,
                            const QString &importe, const QString &vacio1, const QString &descripcion,
                            const QString &vacio2, const QString &vacio3) override
    {
        llamadas << QStringList{QStringLiteral("CargarPago"), QString::number(modificador),
                                QString::number(tipoPago), importe, descripcion}
                        .join(u'|');
        return BibliotecaEpson::CargarPago(modificador, tipoPago, cero, importe, vacio1, descripcion, vacio2,
                                           vacio3);
    }
    // The command is kept whole in the list, but de splits on the bar: a command that itself has
    // bars comes back as several fields, for instance "A|B" as two.
    std::int32_t EnviarComando(const QString &comando) override
    {
        llamadas << QStringLiteral("EnviarComando|") + comando;
        return BibliotecaEpson::EnviarComando(comando);
    }
    // The entry has just the description and the amount. Two adjustments that differ in codigo or
    // tasa alone look the same here, so those two have to be checked on the simulator's document.
    std::int32_t CargarAjuste(std::int32_t codigo, const QString &descripcion, const QString &importe,
                              std::int32_t tasa, const QString &cero) override
    {
        llamadas << QStringList{QStringLiteral("CargarAjuste"), descripcion, importe}.join(u'|');
        return BibliotecaEpson::CargarAjuste(codigo, descripcion, importe, tasa, cero);
    }
    std::int32_t CargarOtrosTributos(std::int32_t codigo, const QString &descripcion, const QString &importe,
                                     std::int32_t cero) override
    {
        llamadas << QStringList{QStringLiteral("CargarOtrosTributos"), QString::number(codigo), descripcion,
                                importe}
                        .join(u'|');
        return BibliotecaEpson::CargarOtrosTributos(codigo, descripcion, importe, cero);
    }
    std::int32_t CerrarComprobante() override
    {
        llamadas << QStringLiteral("CerrarComprobante");
        return BibliotecaEpson::CerrarComprobante();
    }
    // Logged under a shorter name than the method's, so de must be asked for "ConsultarSubTotal".
    // The buffer is filled by the base call and its content is not kept.
    std::int32_t ConsultarSubTotalNetoComprobanteActual(QString &buffer, std::int32_t largo) override
    {
        llamadas << QStringLiteral("ConsultarSubTotal");
        return BibliotecaEpson::ConsultarSubTotalNetoComprobanteActual(buffer, largo);
    }
    // The calls of one kind, each without its name.
    QList<QStringList> de(const QString &nombre) const
    {
        // Splitting keeps empty texts, so a field's position does not move when an earlier one is
        // empty. A call without arguments, such as CerrarComprobante, gives an empty list in the
        // result, and the size of the result is therefore still the number of calls.
        QList<QStringList> r;
        for (const QString &l : llamadas) {
            QStringList partes = l.split(u'|');
            if (partes.takeFirst() == nombre)
                r << partes;
        }
        return r;
    }
};

// The control over the road, keeping the texts of each item and payment-road call as
// "call|text|text...".
class ControlCorrida : public Rt_PrnFiscal::ControlEpson {
public:
    QStringList llamadas;
    // Compared with the whole description in both the ticket and the invoice payment call. A
    // refused payment is already in llamadas but does not go on to the base class, so the driver
    // sees a false answer while the simulator gets nothing for it.
    QString rechazarPago;              // a payment-road line of this description is refused
    // Optional, so that "not set" and "set to an empty text" differ: an empty text is handed to
    // the driver as the answer, while an unset one lets the real answer through.
    std::optional<QString> respuesta5; // what answer property 5 holds, when set
    QString Respuesta(int numero) const override
    {
        if (numero == 5 && respuesta5)
            return *respuesta5;
        return ControlEpson::Respuesta(numero);
    }
    // Keeps the eight texts in parameter order, so position n in de is text n of the call, counted
    // from 0: the VAT text is at 3 and the qualifier at 4.
    bool SendTicketItem(const QString &descripcion, const QString &cantidad, const QString &precio,
                        const QString &iva, const QString &calificador, const QString &t6, const QString &t7,
                        const QString &t8) override
    {
        llamadas << QStringList{QStringLiteral("SendTicketItem"),
                                descripcion,
                                cantidad,
                                precio,
                                iva,
                                calificador,
                                t6,
                                t7,
                                t8}
                        .join(u'|');
        return ControlEpson::SendTicketItem(descripcion, cantidad, precio, iva, calificador, t6, t7, t8);
    }
    // The item texts come as one list and are joined as they are, so the number of fields de
    // returns shows how many texts the driver sent. An empty list would come back as one empty
    // field.
    bool SendInvoiceItem(const QStringList &textos) override
    {
        llamadas << QStringLiteral("SendInvoiceItem|") + textos.join(u'|');
        return ControlEpson::SendInvoiceItem(textos);
    }
    bool SendTicketPayment(const QString &descripcion, const QString &importe,
                           const QString &calificador) override
    {
        llamadas << QStringList{QStringLiteral("SendTicketPayment"), descripcion, importe, calificador}.join(
            u'|');
        // Checked after the call is noted and before the base class, so the refusal leaves the
        // simulated ticket without this payment.
        if (descripcion == rechazarPago)
            return false;
        return ControlEpson::SendTicketPayment(descripcion, importe, calificador);
    }
    bool SendInvoicePayment(const QString &descripcion, const QString &importe,
                            const QString &calificador) override
    {
        llamadas << QStringList{QStringLiteral("SendInvoicePayment"), descripcion, importe, calificador}.join(
            u'|');
        if (descripcion == rechazarPago)
            return false;
        return ControlEpson::SendInvoicePayment(descripcion, importe, calificador);
    }
    bool SendInvoicePerception(const QString &descripcion, const QString &t2, const QString &importe,
                               const QString &t4) override
    {
        llamadas << QStringList{QStringLiteral("SendInvoicePerception"), descripcion, t2, importe, t4}.join(
            u'|');
        return ControlEpson::SendInvoicePerception(descripcion, t2, importe, t4);
    }
    bool SubtotalTicket(const QString &t1, const QString &t2) override
    {
        llamadas << QStringList{QStringLiteral("SubtotalTicket"), t1, t2}.join(u'|');
        return ControlEpson::SubtotalTicket(t1, t2);
    }
    bool SubtotalInvoice(const QString &t1, const QString &t2) override
    {
        llamadas << QStringList{QStringLiteral("SubtotalInvoice"), t1, t2}.join(u'|');
        return ControlEpson::SubtotalInvoice(t1, t2);
    }
    bool CloseTicket() override
    {
        llamadas << QStringLiteral("CloseTicket");
        return ControlEpson::CloseTicket();
    }
    bool CloseInvoice(const QString &tipo, const QString &letra, const QString &texto) override
    {
        llamadas << QStringList{QStringLiteral("CloseInvoice"), tipo, letra, texto}.join(u'|');
        return ControlEpson::CloseInvoice(tipo, letra, texto);
    }
    bool SendNonFiscalText(const QString &texto) override
    {
        llamadas << QStringLiteral("SendNonFiscalText|") + texto;
        return ControlEpson::SendNonFiscalText(texto);
    }
    // Works like its namesake in BibliotecaCorrida: entries are chosen by exact name, so
    // "SendTicketPayment" and "SendInvoicePayment" have to be asked for separately. CloseTicket
    // comes back as an empty list for each call.
    QList<QStringList> de(const QString &nombre) const
    {
        QList<QStringList> r;
        for (const QString &l : llamadas) {
            QStringList partes = l.split(u'|');
            if (partes.takeFirst() == nombre)
                r << partes;
        }
        return r;
    }
};

using ColumnasCorrida = QList<std::pair<const char *, Valor>>;

// Holds one simulator, one key and one pair of back-ends for a test. The test framework builds a
// new object for each test, so document numbers and printer counters do not carry over from one
// test to the next.
class CorridaFiscalPrueba : public ConEsquema {
protected:
    // The model chosen by SetUp, which sends the driver down the control's road. A test of the
    // library's road calls modelo again with the library's model before it prints.
    static inline const QString ModeloControl = QStringLiteral("Epson TM-U220AF");

    void SetUp() override
    {
        // The base class goes first because the two ajuste calls at the end write to the database
        // it opens.
        ConEsquema::SetUp();
        // Each opening of the port gets a new line object, but they talk to the same impresora, so
        // its counters and its open document outlast a reopened port. The function refers to this
        // fixture and is good only while the fixture lives.
        Rt_PrnFiscal::fijarAbridorLinea(
            [this](const QString &) { return std::make_unique<LineaEnProceso>(impresora); });
        auto dll = std::make_unique<BibliotecaCorrida>();
        auto ocx = std::make_unique<ControlCorrida>();
        // The plain pointers are taken before the move, since afterwards dll and ocx are null.
        // Ownership goes to the driver; the fixture just looks at the objects and must not delete
        // them.
        biblioteca = dll.get();
        control = ocx.get();
        Rt_PrnFiscal::fijarBackEnds(std::move(dll), std::move(ocx));
        Rt_PrnFiscal::FijarProgramaEncomiendas(QString());
        Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(QStringLiteral("UtilFiscal"));
        modelo(ModeloControl);
        // Matches the default rows: with VAT at 21, an amount of 100 without tax is 121 with it. A
        // test that changes this rate has to change the amounts or the ALICIVA of its rows too, or
        // the two disagree.
        ajuste("PIVA", "21");
        ajuste("PIVAREC", "10.5");
    }
    void modelo(const QString &m)
    {
        // The whole record is replaced first, so no field set for an earlier model stays behind.
        ModGlobal::gImpresoraFiscal = ModGlobal::RegistroImpresoraFiscal{};
        // The texts are padded with blanks like the fields of a fixed-width record, so the driver
        // has to cope with trailing blanks here as it does with a stored record.
        ModGlobal::gImpresoraFiscal.Modelo = m.leftJustified(150);
        ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
        ModGlobal::gImpresoraFiscal.AnchoClienteTx = QStringLiteral("0  ");
        ModGlobal::gImpresoraFiscal.AnchoItemTx = QStringLiteral("20 ");
    }
    // A database error becomes a test failure that shows the statement, but does not stop the
    // test. The lines after it still run, so the first failure reported is the one to look at.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Deletes before inserting, so the key stands once in the table and a test can replace a value
    // SetUp wrote, for instance the 21 of PIVA.
    void ajuste(const char *clave, const char *valor)
    {
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = ?"),
            {Valor(QString::fromLatin1(clave))});
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(clave)), Valor(QString::fromUtf8(valor))});
    }
    // A row of a table with the given columns.
    void fila(const QString &tabla, QList<std::pair<QString, Valor>> c, const ColumnasCorrida &columnas)
    {
        // Given columns win over the defaults in c. Their names are put in upper case before the
        // search, so the defaults must be in upper case already, or a column would be named twice
        // in the INSERT. Example: articulo with "importe" at 242 changes IMPORTE from 121 to 242
        // and leaves IMPORTE_S_IVA at 100, so related amounts have to be given together.
        for (const auto &[nombre, valor] : columnas) {
            const QString n = QString::fromLatin1(nombre).toUpper();
            bool hallada = false;
            for (auto &par : c)
                if (par.first == n) {
                    par.second = valor;
                    hallada = true;
                }
            if (!hallada)
                c.append({n, valor});
        }
        // Names, marks and values are filled in one pass and so keep the same order: the columns
        // TC and IDCOMPROBANTE give "TC,IDCOMPROBANTE", "?,?" and their two values.
        QStringList nombres, marcas;
        QList<Valor> valores;
        for (const auto &[n, v] : c) {
            nombres << n;
            marcas << QStringLiteral("?");
            valores << v;
        }
        sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabla, nombres.join(u','), marcas.join(u',')),
            valores);
    }
    // Reads tc and id at the moment of the call, so rows stored after nuevo belong to the new
    // document and the earlier rows keep their old key.
    QList<std::pair<QString, Valor>> clave() const
    {
        return {{QStringLiteral("TC"), Valor(tc)},
                {QStringLiteral("IDCOMPROBANTE"), Valor(id)},
                {QStringLiteral("IDCOMPLEMENTO"), Valor(qint64(0))}};
    }
    // The document of this test: type tc, key id.
    void cabecera(const ColumnasCorrida &columnas = {})
    {
        // The key columns are in the same list as the rest, so a test can override them too; the
        // header then belongs to another document than the one imprimir asks for.
        auto c = clave();
        c << std::pair{QStringLiteral("NOMBRE"), Valor(QStringLiteral("Cliente"))}
          << std::pair{QStringLiteral("CUENTA"), Valor(QStringLiteral("  123"))}
          << std::pair{QStringLiteral("CONDICIONIVA"), Valor(QStringLiteral("1"))}
          << std::pair{QStringLiteral("DOCUMENTOTIPO"), Valor(QStringLiteral("80"))}
          << std::pair{QStringLiteral("DOCUMENTONUMERO"), Valor(QStringLiteral("20123456789"))}
          << std::pair{QStringLiteral("FECHA"), Valor(QDateTime(QDate(2026, 3, 2), QTime(0, 0)))};
        fila(QStringLiteral("V_MV_CPTE"), c, columnas);
    }
    // One hour at 121 with VAT or 100 without it, so the task's total equals its hourly price
    // until a test changes HORAS.
    void tarea(const ColumnasCorrida &columnas)
    {
        auto c = clave();
        c << std::pair{QStringLiteral("IDTAREA"), Valor(QStringLiteral("T1"))}
          << std::pair{QStringLiteral("DESCRIPCION"), Valor(QStringLiteral("MANO DE OBRA"))}
          << std::pair{QStringLiteral("HORAS"), Valor(1.0)}
          << std::pair{QStringLiteral("VALORHORA"), Valor(Moneda(121))}
          << std::pair{QStringLiteral("VALORHORA_S_IVA"), Valor(Moneda(100))}
          << std::pair{QStringLiteral("ALICIVA"), Valor(21.0)};
        fila(QStringLiteral("V_MV_CPTETAREAS"), c, columnas);
    }
    // One unit, no discount, no other taxes and not exempt: the line is worth 121 with VAT and 100
    // without. A test states just the column it is about and can work out the expected amount by
    // hand.
    void articulo(const ColumnasCorrida &columnas)
    {
        auto c = clave();
        c << std::pair{QStringLiteral("IDARTICULO"), Valor(QStringLiteral("A100"))}
          << std::pair{QStringLiteral("DESCRIPCION"), Valor(QStringLiteral("TORNILLO"))}
          << std::pair{QStringLiteral("IDUNIDAD"), Valor(QStringLiteral("UN"))}
          << std::pair{QStringLiteral("IDLISTA"), Valor(QStringLiteral("1"))}
          << std::pair{QStringLiteral("CANTIDAD"), Valor(Moneda(1))}
          << std::pair{QStringLiteral("PORCDTO"), Valor(0.0)}
          << std::pair{QStringLiteral("IMPORTE"), Valor(Moneda(121))}
          << std::pair{QStringLiteral("IMPORTE_S_IVA"), Valor(Moneda(100))}
          << std::pair{QStringLiteral("IMPUESTOS"), Valor(Moneda())}
          << std::pair{QStringLiteral("EXENTO"), Valor(qint64(0))}
          << std::pair{QStringLiteral("ALICIVA"), Valor(21.0)};
        fila(QStringLiteral("V_MV_CPTEINSUMOS"), c, columnas);
    }
    // Has the same 121 and 100 as the other rows, but sets no ALICIVA of its own: a rate for this
    // row has to come from elsewhere or from the given columns.
    void otroConcepto(const ColumnasCorrida &columnas)
    {
        auto c = clave();
        c << std::pair{QStringLiteral("OBSERVACION"), Valor(QStringLiteral("FLETE"))}
          << std::pair{QStringLiteral("TIPO_OBS"), Valor(QStringLiteral("OC"))}
          << std::pair{QStringLiteral("IMPORTE"), Valor(Moneda(121))}
          << std::pair{QStringLiteral("IMPORTE_S_IVA"), Valor(Moneda(100))};
        fila(QStringLiteral("V_MV_CPTE_OBSERV"), c, columnas);
    }
    // A fresh document of type t: the next key, nothing sent yet.
    void nuevo(const char *t, const char *letra = "B")
    {
        tc = QString::fromLatin1(t);
        // Builds thirteen characters: four for the branch, eight for the number and one for the
        // letter. The first call gives "000100000001B". The counter goes up before use and is not
        // reset, so several documents in one test have different keys.
        id = QStringLiteral("0001%1").arg(++numero, 8, 10, QChar(u'0')) + QString::fromLatin1(letra);
        // Goes straight to the simulator and not through the driver, so that a document left open
        // by an earlier failed print is dropped. The lists are cleared after it, and the next
        // print starts with both of them empty.
        impresora.atender(QStringLiteral("CANCELAR"), {});
        biblioteca->llamadas.clear();
        control->llamadas.clear();
    }
    // Carries what the driver may write back. descuento and tarjeta enter with the caller's values
    // and come out as the driver left them; the others start empty, zero or false.
    struct SalidaCorrida {
        bool error = false;
        std::int16_t error2 = 0;
        QString ajuste, tarjeta;
        Moneda descuento;
    };
    // The document printed as the sales form's save prints it.
    SalidaCorrida imprimir(Moneda efectivo = {}, Moneda cheques = {}, Moneda tarjetas = {},
                           Moneda descuento = {}, const QString &tarjeta = {},
                           const QString &nombreEfectivo = QStringLiteral("Efectivo "))
    {
        SalidaCorrida s;
        s.descuento = descuento;
        s.tarjeta = tarjeta;
        // The driver gets a copy of the type, so tc still names the stored document afterwards
        // even if the driver writes to its argument.
        QString t = tc;
        // Cuts id at the places where nuevo joined it: "000100000001B" gives "0001", "00000001"
        // and "B". The totals go into the fixture's own object, where a test reads them after the
        // call.
        Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(s.error, t, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1),
                                         QStringLiteral("0"), totales, s.error2, {}, {}, {}, {}, {}, {},
                                         efectivo, cheques, tarjetas, s.descuento, s.ajuste, {}, s.tarjeta,
                                         nombreEfectivo);
        return s;
    }

    // The document the printer holds open, else the last one it closed.
    const SimuladorFiscal::Documento *documentoImpreso() const
    {
        // The open document comes first because a print that stopped halfway leaves its document
        // there, and the last closed one would then belong to an earlier print. The pointer refers
        // to the simulator's own data, so it should be read before anything more is printed. It is
        // null when nothing was printed.
        if (impresora.abierto())
            return &*impresora.abierto();
        return impresora.cerrados().empty() ? nullptr : &impresora.cerrados().back();
    }

    SimuladorFiscal impresora;
    BibliotecaCorrida *biblioteca = nullptr;
    ControlCorrida *control = nullptr;
    TotalesImpresos totales;
    QString tc = QStringLiteral("FC");
    QString id;
    int numero = 0;
};

} // namespace prueba
