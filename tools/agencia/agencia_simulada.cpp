/*
 * Plays the tax agency's side of three web services: the login that hands out tickets, domestic
 * invoicing and export invoicing. The server passes each parsed request to login, domestico or
 * exportacion; the invoicing ones check it against the interface, then its token, and for an
 * authorisation apply the refusal rules and the number sequence before they store the voucher. The
 * handlers share tickets, points of sale and counters under the mutex m_m, which cargar, guardar
 * and tokenValido expect their caller to hold. With a state file, issued tickets and authorised
 * vouchers are saved before the answer leaves, so a restarted agency goes on from the same
 * numbers. Answers are strings, and a prefix of FAULT: or CORTE: sets the special ones apart from
 * plain XML.
 */
#include "agencia/agencia_simulada.h"

#include "agencia/interfaz_afip.h"
#include "document/servicios/tipos_documento.h"
#include "platform/reloj.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <stdexcept>
#include <thread>

namespace agencia {

namespace {

// Escapes the characters that would otherwise be read as markup, since the answers are built by
// joining strings. The result is UTF-8.
std::string xml(const QString &texto)
{
    return texto.toHtmlEscaped().toStdString();
}

// Only the text is escaped. The name goes into both tags as it is, so it must already be a valid
// element name.
std::string elemento(const char *nombre, const QString &texto)
{
    return std::string("<") + nombre + ">" + xml(texto) + "</" + nombre + ">";
}

// Lets a literal such as "A" be passed directly; the text is read as Latin-1, so an accented
// literal in a UTF-8 source would come out wrong here.
std::string elemento(const char *nombre, const char *texto)
{
    return elemento(nombre, QString::fromLatin1(texto));
}

// The error block of the domestic service. The export service reports its errors in FEXErr
// instead, built by the envolver of exportacion.
std::string errores(int codigo, const QString &mensaje)
{
    return "<Errors><Err><Code>" + std::to_string(codigo) + "</Code><Msg>" + xml(mensaje) +
           "</Msg></Err></Errors>";
}

// Text that is not a whole number gives 0, so a caller can't tell it from a real 0.
int entero(const SoapAFIP::Elemento &op, const char *nombre)
{
    return op.texto_de(QString::fromLatin1(nombre)).trimmed().toInt();
}

// Shared by both invoicing services, which send it under different codes: 600 for the domestic one
// and 1000 for the export one.
const QString TextoToken =
    QStringLiteral("ValidacionDeToken: No aparecio CUIT en lista de relaciones o el token "
                   "no es valido");

// A refusal of a voucher the service read: its code and text.
struct Rechazo {
    int codigo;
    QString mensaje;
};

// Amounts are compared as whole cents because sums of doubles such as 0.1 + 0.2 don't match
// exactly. "121.00" gives 12100; an empty or unreadable text gives 0.
qint64 centavos(const QString &t)
{
    return qRound64(t.trimmed().toDouble() * 100.0);
}

qint64 centavosDe(const SoapAFIP::Elemento &e, const char *nombre)
{
    return centavos(e.texto_de(QString::fromLatin1(nombre)));
}

bool es(int tipo, std::initializer_list<int> tipos)
{
    return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

// The receiver's VAT conditions the service takes for each class of voucher (its table of
// conditions by class): A and M, B, C.
bool condicionDeLaClase(int tipo, int condicion)
{
    // Condition 6 passes on a type 1 voucher, while condition 5 does not and leads to error 10243.
    // The list of types here is the same one that asks for DocTipo 80 in rechazoDomestico, so a
    // type added to one belongs in the other.
    if (es(tipo, {1, 2, 3, 4, 5, 51, 52, 53, 54, 201, 202, 203}))
        return es(condicion, {1, 6, 13, 16});
    if (es(tipo, {6, 7, 8, 9, 10, 206, 207, 208}))
        return es(condicion, {4, 5, 7, 8, 9, 10, 15});
    // Reached by every type outside the two lists above, not just by the C ones.
    return es(condicion, {1, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16});
}

// A domestic voucher the service refuses: its receiver's condition, its sums, its VAT of a C, the
// associated voucher of a note.
std::optional<Rechazo> rechazoDomestico(int tipo, const SoapAFIP::Elemento &d)
{
    // The checks run in a fixed order and the first that fails gives the answer, so a voucher with
    // several errors reports one code. Moving a check changes which code a program sees for the
    // same request.
    const QString condicion = d.texto_de(QStringLiteral("CondicionIVAReceptorId")).trimmed();
    if (condicion.isEmpty())
        return Rechazo{10246,
                       QStringLiteral("Campo Condicion Frente al IVA del receptor es obligatorio conforme a "
                                      "lo reglamentado por la Resolucion General N° 5616. Para mas "
                                      "informacion consular metodo FEParamGetCondicionIvaReceptor")};
    // Text that is not a number becomes 0 here and is looked up in the table as 0, which keeps
    // "missing" (10246) apart from "not a value of the table" (10242).
    if (!interfaz::tablas::condicionIvaReceptor(condicion.toInt()))
        return Rechazo{10242,
                       QStringLiteral("El campo Condicion IVA receptor no es un valor valido. Consular "
                                      "metodo FEParamGetCondicionIvaReceptor")};
    if (!condicionDeLaClase(tipo, condicion.toInt()))
        return Rechazo{10243, QStringLiteral("El campo Condicion IVA receptor no es valido para la clase de "
                                             "comprobante informado. Consultar metodo "
                                             "FEParamGetCondicionIvaReceptor")};
    // The receiver's document: a CUIT on an A or M, and a CUIT whose check digit is right.
    const int docTipo = d.texto_de(QStringLiteral("DocTipo")).trimmed().toInt();
    const QString docNro = d.texto_de(QStringLiteral("DocNro")).trimmed();
    if (es(tipo, {1, 2, 3, 4, 5, 51, 52, 53, 54, 201, 202, 203}) && docTipo != 80)
        return Rechazo{10013,
                       QStringLiteral("Campo  DocTipo  Para comprobantes clase A y M el campo  DocTipo "
                                      "debe ser igual a 80 (CUIT)")};
    // Types 80 and 86 share the check-digit test. Other document types pass with whatever number
    // they carry.
    if ((docTipo == 80 || docTipo == 86) && !ModGlobal::CuitValido(docNro))
        return Rechazo{10015, QStringLiteral("Si el campo DocTipo es 80 (CUIT) o 86 (CUIL), el campo DocNro "
                                             "debe ser una CUIT/CUIL valida")};
    // The date, within the days the service allows from today.
    const int concepto = d.texto_de(QStringLiteral("Concepto")).trimmed().toInt();
    // An empty date skips this check. A date that is given must read as yyyyMMdd and may lie as
    // many days ahead of today as behind it, since the distance is taken without its sign.
    if (const QString f = d.texto_de(QStringLiteral("CbteFch")).trimmed(); !f.isEmpty()) {
        const QDate fecha = QDate::fromString(f, QStringLiteral("yyyyMMdd"));
        const int dias = interfaz::tablas::diasFechaComprobante(concepto != 1);
        if (!fecha.isValid() || std::abs(fecha.daysTo(Reloj::ahora().date())) > dias)
            return Rechazo{
                // The same code and text as a number out of sequence in domestico, so the code
                // alone doesn't tell a program which of the two was wrong.
                10016, QStringLiteral("El numero o fecha del comprobante no se corresponde con el proximo a "
                                      "autorizar. Consultar metodo FECompUltimoAutorizado.")};
    }
    // The currency and its rate: pesos at 1, another currency of the table above 0 and near its rate
    // of the day (a rate of 1 or less is far below it).
    const QString moneda = d.texto_de(QStringLiteral("MonId")).trimmed();
    if (!interfaz::tablas::moneda(moneda))
        return Rechazo{10037,
                       QStringLiteral("El campo MonId es obligatorio y debe corresponder a algun valor "
                                      "devuelto por el metodo FEParamGetTiposMonedas")};
    // The rate is held in thousandths: "1" gives 1000 and "1050.5" gives 1050500. A peso rate of
    // 1.0004 still rounds to 1000 and passes.
    const qint64 cotizacion = qRound64(d.texto_de(QStringLiteral("MonCotiz")).trimmed().toDouble() * 1000.0);
    if (moneda == u"PES" && cotizacion != 1000)
        return Rechazo{10039,
                       QStringLiteral("El campo MonCotiz es obligatorio, e igual a 1 cuando se trate de "
                                      "MonId=PES")};
    // Must come before the next check, which would otherwise also catch a rate of 0 or less and
    // answer 10119 instead of 10038.
    if (moneda != u"PES" && cotizacion <= 0)
        return Rechazo{10038, QStringLiteral("El campo MonCotiz es obligatorio si no informa el campo "
                                             "CanMisMonExt = S, y de informarse debe ser mayor a 0")};
    if (moneda != u"PES" && cotizacion <= 1000)
        return Rechazo{10119,
                       QStringLiteral("Si la moneda es <> PES, el tipo de cambio no podra ser inferior al "
                                      "2% ni superior en un 400% del que suministra ARCA como orientativo "
                                      "de acuerdo a la cotizacion oficial. Para poder obtener la "
                                      "cotizacion ver Metodo FEParamGetCotizacion.")};
    const qint64 total = centavosDe(d, "ImpTotal");
    // For a net of 100.00 with 21.00 of VAT and nothing else, the parts are 10000 + 2100 = 12100,
    // which must equal ImpTotal to the cent. No rounding slack is given here, unlike in the VAT
    // lines below.
    const qint64 partes = centavosDe(d, "ImpTotConc") + centavosDe(d, "ImpNeto") + centavosDe(d, "ImpOpEx") +
                          centavosDe(d, "ImpTrib") + centavosDe(d, "ImpIVA");
    if (total != partes)
        return Rechazo{10048, QStringLiteral("El campo 'Importe Total' ImpTotal, debe ser igual a la suma de "
                                             "ImpTotConc + ImpNeto + ImpOpEx + ImpTrib + ImpIVA.")};
    const bool claseC = es(tipo, {11, 12, 13, 15, 211, 212, 213});
    const QList<const SoapAFIP::Elemento *> ivas = d.todos(QStringLiteral("AlicIva"));
    // A C voucher is refused for a VAT amount or for the mere presence of an AlicIva, even one
    // whose amounts are 0.
    if (claseC && (centavosDe(d, "ImpIVA") != 0 || !ivas.isEmpty()))
        return Rechazo{10071, QStringLiteral("Para comprobantes tipo C el objeto IVA no debe informarse.")};
    qint64 iva = 0, bases = 0;
    for (const SoapAFIP::Elemento *a : ivas) {
        const double tasa =
            interfaz::tablas::alicuotaIva(a->texto_de(QStringLiteral("Id")).trimmed().toInt());
        // A negative rate is how the table says the Id is unknown; 0 is a valid rate and goes on
        // to the amount check.
        if (tasa < 0)
            return Rechazo{10019,
                           QStringLiteral("El campo Id en AlicIVA es obligatorio informarlo. Siempre que "
                                          "se informe Id, debe ser un valor devuelto por el metodo "
                                          "FEParamGetTiposIva.")};
        // Its amount is its base at its rate, to the cent.
        if (std::llabs(qRound64(double(centavosDe(*a, "BaseImp")) * tasa / 100.0) -
                       centavosDe(*a, "Importe")) > 1)
            return Rechazo{10051,
                           QStringLiteral("Los importes informados en AlicIVA se deben corresponder segun "
                                          "el tipo de iva seleccionado.")};
        iva += centavosDe(*a, "Importe");
        bases += centavosDe(*a, "BaseImp");
    }
    // The lines are added from the amounts as sent, not from the recalculated ones, so the cent of
    // slack allowed on each line never makes this sum differ.
    if (!claseC && iva != centavosDe(d, "ImpIVA"))
        return Rechazo{10023, QStringLiteral("La suma de los campos Importe en IVA debe ser igual al valor "
                                             "ingresado en ImpIVA.")};
    // Checked only when there is a net amount. With ImpNeto at 0 the bases are not compared with
    // anything.
    if (!claseC && centavosDe(d, "ImpNeto") > 0 && bases != centavosDe(d, "ImpNeto"))
        return Rechazo{10061,
                       QStringLiteral("El campo ImpNeto debe ser igual a la suma de las bases imponibles "
                                      "(BaseImp) del array de alicuotas de IVA (AlicIva).")};
    qint64 tributos = 0;
    for (const SoapAFIP::Elemento *t : d.todos(QStringLiteral("Tributo"))) {
        if (!interfaz::tablas::tributo(t->texto_de(QStringLiteral("Id")).trimmed().toInt()))
            return Rechazo{10025,
                           QStringLiteral("El campo Id en Tributo es obligatorio y debe ser alguno de los "
                                          "devueltos por el metodo FEParamGetTiposTributos")};
        tributos += centavosDe(*t, "Importe");
    }
    // With no Tributo elements the sum stays 0, so an ImpTrib other than 0 is refused even if
    // ImpTotal adds up.
    if (tributos != centavosDe(d, "ImpTrib"))
        return Rechazo{10029,
                       QStringLiteral("El campo ImpTrib debe ser igual a la suma de los importes (Importe) "
                                      "del array de tributos (Tributo).")};
    // These types are the debit and credit notes. Either a voucher or a period is enough, and only
    // its presence is looked at, not whether the agency holds that voucher.
    if (es(tipo, {2, 3, 7, 8, 12, 13, 52, 53, 202, 203, 207, 208, 212, 213}) &&
        !d.buscar(QStringLiteral("CbteAsoc")) && !d.buscar(QStringLiteral("PeriodoAsoc")))
        return Rechazo{10197,
                       QStringLiteral("Para comprobantes Nota de Debito o Nota de Credito es obligatorio "
                                      "informar el comprobante asociado (CbtesAsoc) o el periodo "
                                      "asociado (PeriodoAsoc).")};
    return std::nullopt;
}

// An export voucher the service refuses: its kind, destination, the customer's country, the permit
// flag, the associated voucher of a note, the exchange rate, the language and the items.
std::optional<Rechazo> rechazoExportacion(const SoapAFIP::Elemento &c)
{
    // As in rechazoDomestico, the first check that fails decides the code. Whether an associated
    // voucher was really authorised is not decided here, because that needs the stored points of
    // sale; exportacion does it afterwards.
    const int tipo = c.texto_de(QStringLiteral("Cbte_Tipo")).toInt();
    const int expo = c.texto_de(QStringLiteral("Tipo_expo")).toInt();
    if (!es(tipo, {19, 20, 21}))
        return Rechazo{1530, QStringLiteral("Los posibles tipo de comprobantes son: 19, 20, 21. Ver metodo "
                                            "FEXGetPARAM_Cbte_Tipo")};
    if (!es(expo, {1, 2, 4}))
        return Rechazo{1540,
                       QStringLiteral("Debera ser algunos de los valores permitidos. Valores Permitidos: "
                                      "1, 2, 4. Ver metodo FEXGetPARAM_Tipo_Expo")};
    if (c.texto_de(QStringLiteral("Dst_cmp")).toInt() <= 0)
        return Rechazo{1560, QStringLiteral("Obligatorio. Debera ser algunos de los valores permitidos. Ver "
                                            "metodo FEXGetPARAM_DST_pais")};
    // The customer abroad is named by the CUIT of its country, its own tax id, or both.
    if (c.texto_de(QStringLiteral("Cuit_pais_cliente")).toLongLong() <= 0 &&
        c.texto_de(QStringLiteral("Id_impositivo")).trimmed().isEmpty())
        return Rechazo{1580, QStringLiteral("Se debera consignar al menos un campo: Id_impositivo o "
                                            "Cuit_pais_cliente")};
    // The permit flag: S or N on an invoice of goods, empty on the rest.
    const QString permiso = c.texto_de(QStringLiteral("Permiso_existente")).trimmed();
    // The condition picks one of two tests. Type 19 with kind 1 is refused unless the flag is S or
    // N, so an empty flag fails. Any other pair is refused unless the flag is empty, so type 19
    // with kind 2 and an N fails.
    if (tipo == 19 && expo == 1 ? permiso != u"S" && permiso != u"N" : !permiso.isEmpty())
        return Rechazo{1550,
                       QStringLiteral("Valores posibles: S, N o vacio. Vacio si el campo Cbte_Tipo es 20 "
                                      "o 21 o si Cbte_Tipo es igual a 19 y el campo Tipo_expo es igual "
                                      "a 2 o 4.")};
    // Only a note of kind 2 must name a voucher. Notes of kinds 1 and 4 may come without one, but
    // those they do name go through the loop below.
    if ((tipo == 20 || tipo == 21) && expo == 2 && !c.buscar(QStringLiteral("Cmp_asoc")))
        return Rechazo{2047, QStringLiteral("Si esta autorizando una N.D. o N.C. comprobante de Servicio "
                                            "(Tipo=2), el campo Cmp.Cmps_asoc es de caracter obligatorio.")};
    // The vouchers a note corrects are export ones, each with the CUIT of its issuer.
    if (tipo == 20 || tipo == 21)
        for (const SoapAFIP::Elemento *a : c.todos(QStringLiteral("Cmp_asoc"))) {
            if (!es(a->texto_de(QStringLiteral("Cbte_tipo")).toInt(), {19, 20, 21}))
                return Rechazo{1680,
                               QStringLiteral("Los posibles tipo de comprobantes son: 19, 20, 21, 88, 89. "
                                              "Ver metodo FEXGetPARAM_Cbte_Tipo")};
            // Read as a 64-bit number because a CUIT has eleven digits and doesn't fit an int.
            // Only a positive number is asked for; the check digit is not tested here.
            if (a->texto_de(QStringLiteral("Cbte_cuit")).trimmed().toLongLong() <= 0)
                return Rechazo{1642, QStringLiteral("Para notas de debito y credito el campo Cbte_cuit de "
                                                    "Cmps_asoc es obligatorio")};
        }
    // The date, within the days the service allows from today: 5 for goods, 10 for the rest; the
    // answer names the days it takes.
    if (const QString f = c.texto_de(QStringLiteral("Fecha_cbte")).trimmed(); !f.isEmpty()) {
        const QDate fecha = QDate::fromString(f, QStringLiteral("yyyyMMdd"));
        const QDate hoy = Reloj::ahora().date();
        const int dias = interfaz::tablas::diasFechaComprobante(expo != 1);
        // With today at 20240510 and 5 days allowed, dates from 20240505 to 20240515 pass, both
        // ends included. The same two limits are written into the refusal.
        if (!fecha.isValid() || std::abs(fecha.daysTo(hoy)) > dias)
            return Rechazo{1500,
                           QStringLiteral("Campo fecha_cbte: La fecha debe estar incluida en el periodo "
                                          "%1 - %2")
                               .arg(hoy.addDays(-dias).toString(QStringLiteral("yyyyMMdd")),
                                    hoy.addDays(dias).toString(QStringLiteral("yyyyMMdd")))};
    }
    const QString moneda = c.texto_de(QStringLiteral("Moneda_Id")).trimmed();
    if (moneda.isEmpty() || !interfaz::tablas::moneda(moneda))
        return Rechazo{1590, QStringLiteral("Campo Moneda_id invalido")};
    // The rate is read in hundredths, so 1050.50 gives 105050 and anything under 0.005 rounds to 0
    // and is refused. Pesos are not held to a rate here.
    if (moneda != u"PES" && centavosDe(c, "Moneda_ctz") <= 0)
        return Rechazo{1600, QStringLiteral("El campo Moneda_ctz debera ser mayor a 0, hasta 4 enteros y 6 "
                                            "decimales")};
    // A rate of 1 for dollars is not the agency's rate of the day.
    if (moneda == u"DOL" && centavosDe(c, "Moneda_ctz") <= 100)
        return Rechazo{2053, QStringLiteral("Cotizacion informada no valida")};
    // Goods name their Incoterms, and any Incoterms given is one of the table: one refusal for both.
    const QString incoterms = c.texto_de(QStringLiteral("Incoterms")).trimmed();
    // An unknown value is refused on any voucher, while a missing one is refused only on type 19
    // with kind 1.
    if ((!incoterms.isEmpty() && !interfaz::tablas::incoterms(incoterms)) ||
        (tipo == 19 && expo == 1 && incoterms.isEmpty()))
        return Rechazo{1640,
                       QStringLiteral("Obligatorio en el caso que el tipo de comprobante sea igual a 19 "
                                      "y tipo de operacion sea igual a 1 (Productos). Para el resto de "
                                      "los casos es opcional. Para obtener los valores permitidos "
                                      "consultar el metodo FEXGetPARAM_Incoterms")};
    const QString misma = c.texto_de(QStringLiteral("CanMisMonExt")).trimmed();
    if (!misma.isEmpty() && misma != u"S" && misma != u"N")
        return Rechazo{1603,
                       QStringLiteral("Si informa el campo CanMisMonExt, los valores posibles son S o N y "
                                      "no debe quedar vacio.")};
    if (!es(c.texto_de(QStringLiteral("Idioma_cbte")).toInt(), {1, 2, 3}))
        return Rechazo{1630,
                       QStringLiteral("Obligatorio. Debera ser algunos de los valores permitidos. Valores "
                                      "posibles: 1, 2, 3. Ver metodo FEXGetPARAM_Idiomas")};
    const QList<const SoapAFIP::Elemento *> items = c.todos(QStringLiteral("Item"));
    // A note may come without items. Its total then goes unchecked, because the sum at the end is
    // compared only when there are items.
    if (tipo == 19 && items.isEmpty())
        return Rechazo{1666,
                       QStringLiteral("La estructura Items es invalida, ya sea porque no se ingreso, o "
                                      "bien porque posee 0 items, o bien porque supera los 9999 items.")};
    qint64 suma = 0;
    for (const SoapAFIP::Elemento *i : items) {
        if (!interfaz::tablas::unidadMedida(i->texto_de(QStringLiteral("Pro_umed")).toInt()))
            return Rechazo{1790, QStringLiteral("Valores posible Ver Metodo FEXGetPARAM_UMed")};
        // Three units at 10.50 less a discount of 1.50 give 30.00, so Pro_total_item must be 30.00
        // give or take a cent. The discount is an amount taken off the whole line, not a
        // percentage or a sum per unit.
        const double esperado = i->texto_de(QStringLiteral("Pro_qty")).toDouble() *
                                    i->texto_de(QStringLiteral("Pro_precio_uni")).toDouble() -
                                i->texto_de(QStringLiteral("Pro_bonificacion")).toDouble();
        if (std::llabs(qRound64(esperado * 100.0) - centavosDe(*i, "Pro_total_item")) > 1)
            return Rechazo{1815, QStringLiteral("Si Pro_umed es distinto a 0, 97 o 99 debera ser igual a "
                                                "Pro_precio_uni * Pro_qty - Pro_bonificacion")};
        // Adds the totals as sent, so Imp_total has to match the lines exactly even where a line
        // used its cent of slack.
        suma += centavosDe(*i, "Pro_total_item");
    }
    if (!items.isEmpty() && suma != centavosDe(c, "Imp_total"))
        return Rechazo{1610, QStringLiteral("Debera ser mayor igual a cero e igual a la suma de los campos "
                                            "Item.Pro_total_item")};
    return std::nullopt;
}

} // namespace

// The state is loaded before the handlers are set, so no request is answered by login, domestico
// or exportacion from a half-read state. If cargar throws, the constructor fails and no agency
// with blank numbers takes the place of the saved one.
AgenciaSimulada::AgenciaSimulada(const Certificados &certificados, int puerto, const QString &archivoEstado)
    : m_archivo(archivoEstado),
      m_srv(certificados.servidor, certificados.servidorKey, certificados.ca, puerto)
{
    {
        std::lock_guard<std::mutex> g(m_m);
        cargar();
    }
    // The handlers hold a pointer to this object, so it has to outlive the server's use of them.
    m_srv.ingreso = [this](const LoginRecibido &l) { return login(l); };
    m_srv.wsfe = [this](const SoapAFIP::Elemento &op) { return domestico(op); };
    m_srv.wsfex = [this](const SoapAFIP::Elemento &op) { return exportacion(op); };
}

// Stops the server while the mutex and the maps its handlers use still exist; the members are
// destroyed only after this body ends.
AgenciaSimulada::~AgenciaSimulada()
{
    m_srv.detener();
}

// Moves the sequence without storing a voucher. After setting 41 the next number accepted is 42,
// but a query for 41 finds nothing.
void AgenciaSimulada::fijarUltimo(const QString &cuit, int tipo, int puntoVta, int ultimo)
{
    std::lock_guard<std::mutex> g(m_m);
    m_puntos[{cuit, tipo, puntoVta}].ultimo = ultimo;
    guardar();
}

// Stores the voucher as given, with none of the refusal rules. The last number becomes that of
// this voucher even if it is lower: adding 7 after 10 makes 8 the next one accepted.
void AgenciaSimulada::agregar(const QString &cuit, int tipo, int puntoVta, const Comprobante &c)
{
    std::lock_guard<std::mutex> g(m_m);
    Punto &p = m_puntos[{cuit, tipo, puntoVta}];
    p.comprobantes.append(c);
    p.ultimo = c.numero;
    guardar();
}

// Returns a copy, so the caller can go through it after the lock is released while requests keep
// adding vouchers. It uses find because a lookup must not create the point; an unknown one gives
// an empty list.
QList<AgenciaSimulada::Comprobante> AgenciaSimulada::comprobantes(const QString &cuit, int tipo,
                                                                  int puntoVta) const
{
    std::lock_guard<std::mutex> g(m_m);
    const auto i = m_puntos.find({cuit, tipo, puntoVta});
    return i == m_puntos.end() ? QList<Comprobante>() : i->second.comprobantes;
}

// Holds for one answer: entregar applies it and sets it back to 0. Only accepted authorisations
// pass through entregar, so queries, logins and refusals neither wait nor use it up.
void AgenciaSimulada::demorarProxima(std::chrono::milliseconds demora)
{
    std::lock_guard<std::mutex> g(m_m);
    m_demora = demora;
}

// Used up by the next accepted authorisation, as with demorarProxima; both can be set together,
// and then the wait comes before the cut.
void AgenciaSimulada::cortarProxima()
{
    std::lock_guard<std::mutex> g(m_m);
    m_cortar = true;
}

// Tokens already handed out stop being accepted, and a new login succeeds at once instead of being
// told that a ticket is still valid. The token counter is kept, so the next token differs from the
// forgotten ones.
void AgenciaSimulada::olvidarTickets()
{
    std::lock_guard<std::mutex> g(m_m);
    m_tickets.clear();
    guardar();
}

namespace {

// The keys under which the state file keeps the text fields. They pair by position with the
// pointers in campo: index 5 is "cae" here and c.cae there. A change of order in only one of them
// would load and save values under the wrong name, and a renamed key would leave that field empty
// when an older file is read.
const char *const CamposComprobante[] = {"fecha",  "total", "moneda",     "docTipo",
                                         "docNro", "cae",   "vencimiento"};

// Gives loading and saving one shared list of fields. The index must be within CamposComprobante;
// both callers loop up to its size.
QString *campo(AgenciaSimulada::Comprobante &c, int i)
{
    QString *const campos[] = {&c.fecha, &c.total, &c.moneda, &c.docTipo, &c.docNro, &c.cae, &c.vencimiento};
    return campos[i];
}

// What a voucher of a request carried: its own elements' texts and its tributes.
void recordarPedido(AgenciaSimulada::Comprobante &c, const SoapAFIP::Elemento &comprobante)
{
    // Only elements without children are kept, so a group such as the VAT list is left out. The
    // tributes and the associated export voucher are nested, which is why they are picked up
    // separately below.
    for (const SoapAFIP::Elemento &e : comprobante.hijos)
        if (e.hijos.isEmpty())
            c.pedido.insert(e.nombre, e.texto.trimmed());
    // The export voucher a note names, as "type/point of sale/number/CUIT".
    if (const SoapAFIP::Elemento *a = comprobante.buscar(QStringLiteral("Cmp_asoc")))
        c.pedido.insert(QStringLiteral("Cmp_asoc"),
                        QStringList{a->texto_de(QStringLiteral("Cbte_tipo")).trimmed(),
                                    a->texto_de(QStringLiteral("Cbte_punto_vta")).trimmed(),
                                    a->texto_de(QStringLiteral("Cbte_nro")).trimmed(),
                                    a->texto_de(QStringLiteral("Cbte_cuit")).trimmed()}
                            .join(u'/'));
    // Each tribute becomes one text, its Id and amount joined by an equals sign: Id 2 with 15.00
    // gives "2=15.00".
    for (const SoapAFIP::Elemento *t : comprobante.todos(QStringLiteral("Tributo")))
        c.tributos.append(t->texto_de(QStringLiteral("Id")).trimmed() + u'=' +
                          t->texto_de(QStringLiteral("Importe")).trimmed());
}

} // namespace

// Rebuilds the state written by guardar; the caller holds m_m. No path or no file yet means a
// fresh start, but a file that exists and can't be read as a JSON object throws, because starting
// from scratch would hand out numbers and codes already used.
void AgenciaSimulada::cargar()
{
    if (m_archivo.isEmpty() || !QFile::exists(m_archivo))
        return;
    QFile f(m_archivo);
    QJsonParseError error;
    const QJsonDocument doc =
        f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll(), &error) : QJsonDocument();
    if (!doc.isObject())
        throw std::runtime_error("no se pudo leer el estado de la agencia en " + m_archivo.toStdString());
    const QJsonObject raiz = doc.object();
    // Both counters carry on from the saved value, so neither a CAE nor a token text is repeated
    // after a restart.
    m_cae = raiz.value(QLatin1String("ultimoCae")).toInt();
    m_tokensEmitidos = raiz.value(QLatin1String("tokensEmitidos")).toInt();
    for (const QJsonValue &v : raiz.value(QLatin1String("tickets")).toArray()) {
        const QJsonObject o = v.toObject();
        // A ticket kept before the agency told its signers apart ("firmante" missing) holds for
        // every signer.
        m_tickets[{o.value(QLatin1String("servicio")).toString(),
                   o.value(QLatin1String("firmante")).toString()}] =
            Ticket{o.value(QLatin1String("token")).toString(),
                   QDateTime::fromString(o.value(QLatin1String("vence")).toString(), Qt::ISODateWithMs)};
    }
    for (const QJsonValue &v : raiz.value(QLatin1String("puntos")).toArray()) {
        const QJsonObject o = v.toObject();
        Punto &p =
            m_puntos[{o.value(QLatin1String("cuit")).toString(), o.value(QLatin1String("tipo")).toInt(),
                      o.value(QLatin1String("puntoVta")).toInt()}];
        // A point can have a last number and no vouchers, as fijarUltimo leaves it, so the number
        // is saved on its own and not worked out from the list.
        p.ultimo = o.value(QLatin1String("ultimo")).toInt();
        for (const QJsonValue &cv : o.value(QLatin1String("comprobantes")).toArray()) {
            const QJsonObject co = cv.toObject();
            Comprobante c;
            c.numero = co.value(QLatin1String("numero")).toInt();
            for (int i = 0; i < int(std::size(CamposComprobante)); ++i)
                *campo(c, i) = co.value(QLatin1String(CamposComprobante[i])).toString();
            const QJsonObject pedido = co.value(QLatin1String("pedido")).toObject();
            for (auto e = pedido.begin(); e != pedido.end(); ++e)
                c.pedido.insert(e.key(), e.value().toString());
            for (const QJsonValue &t : co.value(QLatin1String("tributos")).toArray())
                c.tributos.append(t.toString());
            p.comprobantes.append(c);
        }
    }
}

// Writes the whole state again on each call; the caller holds m_m so that the maps don't change
// midway. Without a path the agency lives in memory only.
void AgenciaSimulada::guardar()
{
    if (m_archivo.isEmpty())
        return;
    QJsonArray puntos;
    for (const auto &[clave, p] : m_puntos) {
        QJsonArray comprobantes;
        // Each voucher is copied because campo takes a reference it can modify, while the map is
        // read as const here.
        for (Comprobante c : p.comprobantes) {
            QJsonObject co{{QStringLiteral("numero"), c.numero}};
            for (int i = 0; i < int(std::size(CamposComprobante)); ++i)
                co.insert(QLatin1String(CamposComprobante[i]), *campo(c, i));
            QJsonObject pedido;
            for (auto e = c.pedido.cbegin(); e != c.pedido.cend(); ++e)
                pedido.insert(e.key(), e.value());
            co.insert(QLatin1String("pedido"), pedido);
            co.insert(QLatin1String("tributos"), QJsonArray::fromStringList(c.tributos));
            comprobantes.append(co);
        }
        puntos.append(QJsonObject{{QStringLiteral("cuit"), std::get<0>(clave)},
                                  {QStringLiteral("tipo"), std::get<1>(clave)},
                                  {QStringLiteral("puntoVta"), std::get<2>(clave)},
                                  {QStringLiteral("ultimo"), p.ultimo},
                                  {QStringLiteral("comprobantes"), comprobantes}});
    }
    QJsonArray tickets;
    for (const auto &[clave, t] : m_tickets)
        tickets.append(QJsonObject{{QStringLiteral("servicio"), clave.first},
                                   {QStringLiteral("firmante"), clave.second},
                                   {QStringLiteral("token"), t.token},
                                   {QStringLiteral("vence"), t.vence.toString(Qt::ISODateWithMs)}});
    const QByteArray texto = QJsonDocument(QJsonObject{{QStringLiteral("ultimoCae"), m_cae},
                                                       {QStringLiteral("tokensEmitidos"), m_tokensEmitidos},
                                                       {QStringLiteral("tickets"), tickets},
                                                       {QStringLiteral("puntos"), puntos}})
                                 .toJson();
    // QSaveFile writes to a temporary file and replaces the old one only in commit, so a failure
    // at any step leaves the previous state whole. The permissions are set before commit, so the
    // file, which holds the tokens, never appears under its name open to other users.
    QSaveFile f(m_archivo);
    // What it authorised stays even if the agency stops at once; a failure to write is said where it
    // runs, and the answer still goes (the voucher is authorised).
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !f.commit())
        std::fprintf(stderr, "No se pudo guardar el estado de la agencia simulada en %s\n",
                     QFile::encodeName(m_archivo).constData());
}

// Logins granted since this object was made. This counter and the three below are not in the state
// file, so they start again with each run, unlike the token counter.
int AgenciaSimulada::ingresos() const
{
    std::lock_guard<std::mutex> g(m_m);
    return m_ingresos;
}

int AgenciaSimulada::ingresosRechazados() const
{
    std::lock_guard<std::mutex> g(m_m);
    return m_rechazados;
}

// Counts the domestic authorisation requests that got past the interface and token checks, refused
// ones included. Export authorisations are not counted.
int AgenciaSimulada::solicitudesCae() const
{
    std::lock_guard<std::mutex> g(m_m);
    return m_solicitudes;
}

// Counts refused tokens of both invoicing services, since both go through tokenValido.
int AgenciaSimulada::tokensRechazados() const
{
    std::lock_guard<std::mutex> g(m_m);
    return m_tokens600;
}

namespace {

// The request's own times as the access service checks them against its clock: the fault it
// answers, or "" when they pass. The codes and texts are those the agency's public WSAA manual
// («Especificación Técnica del WebService de Autenticación y Autorización», its list of
// faults) gives for a loginTicketRequest.
std::string fallaDeTiempos(const QDateTime &generacion, const QDateTime &expiracion, const QDateTime &ahora)
{
    constexpr qint64 Dia = 24 * 3600;
    // Comes first because the comparisons below mean nothing with a time that could not be read;
    // an empty text ends here too.
    if (!generacion.isValid() || !expiracion.isValid())
        return "FAULT:xml.bad: No se ha podido interpretar el XML contra el SCHEMA";
    if (generacion > ahora || generacion.secsTo(ahora) > Dia)
        return "FAULT:xml.generationTime.invalid: El tiempo de generación es posterior a la hora actual "
               "o posee más de 24 horas de antigüedad";
    if (expiracion <= ahora)
        return "FAULT:xml.expirationTime.expired: El tiempo de expiración es inferior a la hora actual";
    if (generacion.secsTo(expiracion) > Dia)
        return "FAULT:xml.expirationTime.invalid: El tiempo de expiración del documento es superior a "
               "24 horas";
    return {};
}

// The ticket's times as the service writes them: Argentina's offset, with milliseconds.
QString horaDelServicio(const QDateTime &momento)
{
    return momento.toOffsetFromUtc(-3 * 3600).toString(Qt::ISODateWithMs);
}

} // namespace

// Checks run from the shape of the request to its signature, service and times, and only then
// against the tickets already given. The lock is held throughout, so two logins at once for the
// same service and signer can't both get a ticket.
std::string AgenciaSimulada::login(const LoginRecibido &l)
{
    std::lock_guard<std::mutex> g(m_m);
    if (const QString f = interfaz::verificar(l.pedido, interfaz::Servicio::Ingreso); !f.isEmpty())
        return "FAULT:" + f.toStdString();
    if (!l.firmaValida)
        return "FAULT:cms.sign.invalid: Firma inválida o algoritmo no soportado";
    if (l.servicio.isEmpty())
        return "FAULT:xml.bad: No se ha podido interpretar el XML contra el SCHEMA";
    const QDateTime ahora = Reloj::ahora();
    const QDateTime expiracion = QDateTime::fromString(l.expiracion, Qt::ISODateWithMs);
    if (const std::string f =
            fallaDeTiempos(QDateTime::fromString(l.generacion, Qt::ISODateWithMs), expiracion, ahora);
        !f.empty())
        return f;
    // One live ticket per service and signer is allowed. A ticket of another signer doesn't block
    // this one, and an expired one is passed over and then replaced under the same key below.
    for (const auto &[clave, t] : m_tickets)
        if (clave.first == l.servicio && (clave.second == l.firmante || clave.second.isEmpty()) &&
            t.vence > ahora) {
            ++m_rechazados;
            return "FAULT:coe.alreadyAuthenticated: El CEE ya posee un TA valido para el acceso al WSN "
                   "solicitado";
        }
    ++m_ingresos;
    ++m_tokensEmitidos;
    Ticket t;
    // The service and the counter make each token text different: the fifth ticket, if for wsfe,
    // is TOKEN-wsfe-5, and its sign is SIGN-5.
    t.token = QStringLiteral("TOKEN-%1-%2").arg(l.servicio).arg(m_tokensEmitidos);
    // The service's twelve hours from now, whatever life the request asked for: the real WSAA
    // sets the ticket's own generationTime and expirationTime itself (the same manual).
    t.vence = ahora.addSecs(VidaMaximaTicket).toUTC();
    m_tickets[{l.servicio, l.firmante}] = t;
    // A restarted agency still takes the ticket the program keeps.
    guardar();
    return ServidorAFIP::respuestaIngreso(horaDelServicio(ahora), horaDelServicio(t.vence), t.token,
                                          QStringLiteral("SIGN-%1").arg(m_tokensEmitidos));
}

// Looks through the tickets of every signer but only for the given service, so a wsfex token is
// refused by the domestic service. Needs m_m held, as it reads the tickets and raises the count of
// refusals.
bool AgenciaSimulada::tokenValido(const SoapAFIP::Elemento &op, const QString &servicio)
{
    const QString token = op.texto_de(QStringLiteral("Token"));
    const QDateTime ahora = Reloj::ahora();
    for (const auto &[clave, t] : m_tickets)
        if (clave.first == servicio && t.vence > ahora && token == t.token)
            return true;
    ++m_tokens600;
    return false;
}

// Takes the pending wait and cut and clears them while the lock is still held, so only one answer
// gets them. The lock is then released before the wait; otherwise a slow answer would hold up
// other requests and the methods a test calls meanwhile. The caller must not touch shared state
// after this call.
std::string AgenciaSimulada::entregar(std::unique_lock<std::mutex> &g, std::string respuesta)
{
    const auto demora = m_demora;
    const bool cortar = m_cortar;
    m_demora = std::chrono::milliseconds(0);
    m_cortar = false;
    g.unlock();
    if (demora.count() > 0)
        std::this_thread::sleep_for(demora);
    // The voucher is already stored by now, so a cut models an answer lost after the
    // authorisation: the program can still find the voucher by asking for the last number and
    // querying it.
    return cortar ? "CORTE:" + respuesta : respuesta;
}

// Handles the domestic operations. A request that breaks the interface gets a FAULT:, while a
// refused token or voucher is reported inside a normal response, so a program has to look in both
// places.
std::string AgenciaSimulada::domestico(const SoapAFIP::Elemento &op)
{
    std::unique_lock<std::mutex> g(m_m);
    const QString &nombre = op.nombre;
    if (const QString f = interfaz::verificar(op, interfaz::Servicio::Facturas); !f.isEmpty())
        return "FAULT:" + f.toStdString();
    // Answered before the token check, so the state of the service can be asked without a ticket.
    if (nombre == u"FEDummy")
        return "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
               "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";
    const std::string fin = "Response>";
    const std::string resultado = nombre.toStdString() + "Result";
    // Wraps a body in the operation's own pair of elements: for FECompConsultar they are
    // FECompConsultarResponse and, inside it, FECompConsultarResult.
    auto envolver = [&](const std::string &cuerpo) {
        return "<" + nombre.toStdString() + fin + "<" + resultado + ">" + cuerpo + "</" + resultado + "></" +
               nombre.toStdString() + fin;
    };
    if (!tokenValido(op, QStringLiteral("wsfe")))
        return envolver(errores(600, TextoToken));
    const QString cuit = op.texto_de(QStringLiteral("Cuit")).trimmed();
    if (nombre == u"FECompUltimoAutorizado") {
        // Looking up with brackets creates the point if it isn't there, so one that was only asked
        // about can appear in the state file at the next save.
        const Punto &p = m_puntos[{cuit, entero(op, "CbteTipo"), entero(op, "PtoVta")}];
        return envolver(elemento("PtoVta", op.texto_de(QStringLiteral("PtoVta"))) +
                        elemento("CbteTipo", op.texto_de(QStringLiteral("CbteTipo"))) +
                        elemento("CbteNro", QString::number(p.ultimo)));
    }
    if (nombre == u"FECompConsultar") {
        const int tipo = entero(op, "CbteTipo"), punto = entero(op, "PtoVta"), numero = entero(op, "CbteNro");
        // Finds only vouchers that were authorised or added. A number passed over with fijarUltimo
        // gives error 602 even though it is not above the last one.
        for (const Comprobante &c : m_puntos[{cuit, tipo, punto}].comprobantes)
            if (c.numero == numero)
                return envolver(
                    "<ResultGet>" + elemento("Concepto", QStringLiteral("1")) +
                    elemento("DocTipo", c.docTipo) + elemento("DocNro", c.docNro) +
                    elemento("CbteDesde", QString::number(numero)) +
                    elemento("CbteHasta", QString::number(numero)) + elemento("CbteFch", c.fecha) +
                    elemento("ImpTotal", c.total) + elemento("MonId", c.moneda) + elemento("Resultado", "A") +
                    elemento("CodAutorizacion", c.cae) + elemento("EmisionTipo", "CAE") +
                    elemento("FchVto", c.vencimiento) + elemento("PtoVta", QString::number(punto)) +
                    elemento("CbteTipo", QString::number(tipo)) + "</ResultGet>");
        return envolver(
            errores(602, QStringLiteral("No existen datos en nuestros registros para los parametros "
                                        "ingresados.")));
    }
    if (nombre == u"FECAESolicitar") {
        // Raised before the checks, so a test can tell whether the program sent the request again
        // even when it was refused.
        ++m_solicitudes;
        const int tipo = entero(op, "CbteTipo"), punto = entero(op, "PtoVta");
        // A reference, so that the voucher and the new last number go into the stored point and
        // not into a copy.
        Punto &p = m_puntos[{cuit, tipo, punto}];
        Comprobante c;
        c.numero = entero(op, "CbteDesde");
        const SoapAFIP::Elemento &detalle = *op.buscar(QStringLiteral("FECAEDetRequest"));
        // The contents are checked before the number, so a voucher wrong in both reports its
        // contents. Up to the append below nothing is stored, so a refused number can be sent
        // again once corrected.
        if (const std::optional<Rechazo> r = rechazoDomestico(tipo, detalle))
            return envolver("<FeCabResp><Resultado>R</Resultado></FeCabResp><FeDetResp><FECAEDetResponse>"
                            "<Resultado>R</Resultado></FECAEDetResponse></FeDetResp>" +
                            errores(r->codigo, r->mensaje));
        // Only the number right after the last is taken: after 41, just 42. Sending 42 again once
        // it was authorised is refused, so a program that lost the answer has to query the
        // voucher.
        if (c.numero != p.ultimo + 1)
            return envolver(
                "<FeCabResp><Resultado>R</Resultado></FeCabResp><FeDetResp><FECAEDetResponse>"
                "<Resultado>R</Resultado></FECAEDetResponse></FeDetResp>" +
                errores(10016, QStringLiteral("El numero o fecha del comprobante no se corresponde con "
                                              "el proximo a autorizar. Consultar metodo "
                                              "FECompUltimoAutorizado.")));
        // The texts are kept as they came, not converted, so a query returns the amount and date
        // just as the program wrote them.
        c.fecha = op.texto_de(QStringLiteral("CbteFch"));
        c.total = op.texto_de(QStringLiteral("ImpTotal"));
        c.moneda = op.texto_de(QStringLiteral("MonId"));
        c.docTipo = op.texto_de(QStringLiteral("DocTipo"));
        c.docNro = op.texto_de(QStringLiteral("DocNro"));
        recordarPedido(c, detalle);
        // A 7 and the counter padded to 13 digits make 14 in all: counter 5 gives 70000000000005.
        // Exports draw on the same counter with an 8 in front, so a number used by one is skipped
        // by the other.
        c.cae = QStringLiteral("7%1").arg(++m_cae, 13, 10, QChar(u'0'));
        // Ten days after the voucher's own date, not after today: 20240125 gives 20240204.
        c.vencimiento = QDate::fromString(c.fecha, QStringLiteral("yyyyMMdd"))
                            .addDays(10)
                            .toString(QStringLiteral("yyyyMMdd"));
        p.comprobantes.append(c);
        p.ultimo = c.numero;
        // Saved before entregar, which may wait or cut the answer, so an agency stopped during the
        // wait still has the voucher.
        guardar();
        return entregar(
            g, envolver("<FeCabResp><Resultado>A</Resultado></FeCabResp><FeDetResp><FECAEDetResponse>" +
                        elemento("CbteDesde", QString::number(c.numero)) + elemento("Resultado", "A") +
                        elemento("CAE", c.cae) + elemento("CAEFchVto", c.vencimiento) +
                        "</FECAEDetResponse></FeDetResp>"));
    }
    return "FAULT:operacion desconocida";
}

// The export counterpart of domestico, with the same order of interface, token and operation, and
// with the same tickets, points and CAE counter.
std::string AgenciaSimulada::exportacion(const SoapAFIP::Elemento &op)
{
    std::unique_lock<std::mutex> g(m_m);
    const QString &nombre = op.nombre;
    if (const QString f = interfaz::verificar(op, interfaz::Servicio::Exportacion); !f.isEmpty())
        return "FAULT:" + f.toStdString();
    if (nombre == u"FEXDummy")
        return "<FEXDummyResponse><FEXDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
               "<AuthServer>OK</AuthServer></FEXDummyResult></FEXDummyResponse>";
    const std::string n = nombre.toStdString();
    // Each wrapped answer carries an FEXErr, with code 0 and OK when the call gives none, so
    // success is told by the code and not by the absence of the block.
    auto envolver = [&](const std::string &cuerpo, int codigo = 0,
                        const QString &mensaje = QStringLiteral("OK")) {
        return "<" + n + "Response><" + n + "Result>" + cuerpo + "<FEXErr><ErrCode>" +
               std::to_string(codigo) + "</ErrCode><ErrMsg>" + xml(mensaje) + "</ErrMsg></FEXErr></" + n +
               "Result></" + n + "Response>";
    };
    // The export service answers a token it does not take with its error 1000.
    if (!tokenValido(op, QStringLiteral("wsfex")))
        return envolver(std::string(), 1000, TextoToken);
    const QString cuit = op.texto_de(QStringLiteral("Cuit")).trimmed();
    const int tipo = op.texto_de(QStringLiteral("Cbte_Tipo")).trimmed().toInt();
    // The point of sale comes under either of two names depending on the operation; Punto_vta is
    // preferred and Pto_venta read when it is empty.
    const QString pv = op.texto_de(QStringLiteral("Punto_vta"));
    const int punto = (pv.isEmpty() ? op.texto_de(QStringLiteral("Pto_venta")) : pv).trimmed().toInt();
    if (nombre == u"FEXGetLast_CMP")
        return envolver("<FEXResult_LastCMP>" +
                        elemento("Cbte_nro", QString::number(m_puntos[{cuit, tipo, punto}].ultimo)) +
                        "</FEXResult_LastCMP>");
    // The last Id is the shared CAE counter, so domestic authorisations move it forward too.
    if (nombre == u"FEXGetLast_ID")
        return envolver("<FEXResultGet>" + elemento("Id", QString::number(m_cae)) + "</FEXResultGet>");
    if (nombre == u"FEXGetCMP") {
        const int numero = op.texto_de(QStringLiteral("Cbte_nro")).trimmed().toInt();
        // The answer gives back docNro as Id_impositivo and docTipo as Cuit_pais_cliente, the
        // reverse of how FEXAuthorize stores them.
        for (const Comprobante &c : m_puntos[{cuit, tipo, punto}].comprobantes)
            if (c.numero == numero)
                return envolver(
                    "<FEXResultGet>" + elemento("Fecha_cbte", c.fecha) +
                    elemento("Cbte_tipo", QString::number(tipo)) +
                    elemento("Punto_vta", QString::number(punto)) +
                    elemento("Cbte_nro", QString::number(numero)) + elemento("Id_impositivo", c.docNro) +
                    elemento("Cuit_pais_cliente", c.docTipo) + elemento("Moneda_Id", c.moneda) +
                    elemento("Imp_total", c.total) + elemento("Resultado", "A") + elemento("Cae", c.cae) +
                    elemento("Fch_venc_Cae", c.vencimiento) + "</FEXResultGet>");
        return envolver(std::string(), 1020, QStringLiteral("No existe el comprobante"));
    }
    if (nombre == u"FEXAuthorize") {
        Punto &p = m_puntos[{cuit, tipo, punto}];
        Comprobante c;
        c.numero = op.texto_de(QStringLiteral("Cbte_nro")).trimmed().toInt();
        const SoapAFIP::Elemento &cmp = *op.buscar(QStringLiteral("Cmp"));
        if (const std::optional<Rechazo> r = rechazoExportacion(cmp))
            return envolver("<FEXResultAuth><Resultado>R</Resultado></FEXResultAuth>", r->codigo, r->mensaje);
        // A voucher of this issuer that a note names is one the agency authorised.
        for (const SoapAFIP::Elemento *a : cmp.todos(QStringLiteral("Cmp_asoc"))) {
            // Vouchers of another issuer are not looked up, so a note that names one goes on
            // without this check.
            if (a->texto_de(QStringLiteral("Cbte_cuit")).trimmed() != cuit)
                continue;
            const int numero = a->texto_de(QStringLiteral("Cbte_nro")).trimmed().toInt();
            // Uses find, so a wrong type or point named by a note doesn't create an empty point in
            // the state. A missing point and a missing number give the same error 1749.
            const auto asociado =
                m_puntos.find({cuit, a->texto_de(QStringLiteral("Cbte_tipo")).trimmed().toInt(),
                               a->texto_de(QStringLiteral("Cbte_punto_vta")).trimmed().toInt()});
            if (asociado == m_puntos.end() ||
                std::none_of(asociado->second.comprobantes.cbegin(), asociado->second.comprobantes.cend(),
                             [&](const Comprobante &x) { return x.numero == numero; }))
                return envolver(
                    "<FEXResultAuth><Resultado>R</Resultado></FEXResultAuth>", 1749,
                    QStringLiteral("Si el tipo de comprobante asociado (Cbte_tipo) es igual a 19, 20 o "
                                   "21 y el punto de venta informado es electronico, el tipo y "
                                   "numero de comprobante informado debera estar autorizado."));
        }
        // As in the domestic service, checked last and against the last number of this type and
        // point only; each pair of type and point has its own sequence.
        if (c.numero != p.ultimo + 1)
            return envolver(
                "<FEXResultAuth><Resultado>R</Resultado></FEXResultAuth>", 1535,
                QStringLiteral("Verifica que el comprobante ingresado corresponde en secuencia al "
                               "proximo inmediato a autorizar."));
        c.fecha = op.texto_de(QStringLiteral("Fecha_cbte"));
        c.total = op.texto_de(QStringLiteral("Imp_total"));
        c.moneda = op.texto_de(QStringLiteral("Moneda_Id"));
        // An export voucher has no document type, so docTipo holds the country's CUIT and docNro
        // the customer's tax id. Code that reads a stored voucher must know its type to interpret
        // these two.
        c.docTipo = op.texto_de(QStringLiteral("Cuit_pais_cliente"));
        c.docNro = op.texto_de(QStringLiteral("Id_impositivo"));
        recordarPedido(c, cmp);
        // With the shared counter going from 5 to 6, the code is 80000000000006.
        c.cae = QStringLiteral("8%1").arg(++m_cae, 13, 10, QChar(u'0'));
        c.vencimiento = QDate::fromString(c.fecha, QStringLiteral("yyyyMMdd"))
                            .addDays(10)
                            .toString(QStringLiteral("yyyyMMdd"));
        p.comprobantes.append(c);
        p.ultimo = c.numero;
        guardar();
        // The answer is built while the lock is still held, since arguments are evaluated before
        // entregar runs and releases it.
        return entregar(g, envolver("<FEXResultAuth>" + elemento("Cae", c.cae) +
                                    elemento("Fch_venc_Cae", c.vencimiento) + elemento("Resultado", "A") +
                                    elemento("Motivos_Obs", QString()) + "</FEXResultAuth>"));
    }
    // Reached by an operation that passes the interface check but has no branch above.
    return "FAULT:operacion desconocida";
}

} // namespace agencia
