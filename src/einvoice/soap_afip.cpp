#include "einvoice/soap_afip.h"

#include "platform/errorvb.h"
#include "platform/transferencia.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace SoapAFIP {

namespace {

constexpr long ErrorSoap = Transferencia::ErrorTransferencia;
const QString EspacioSobre = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

void escribir(QXmlStreamWriter &w, const QString &espacio, const Elemento &e)
{
    w.writeStartElement(espacio, e.nombre);
    if (e.hijos.isEmpty())
        w.writeCharacters(e.texto);
    for (const Elemento &h : e.hijos)
        escribir(w, espacio, h);
    w.writeEndElement();
}

void buscarTodos(const Elemento &e, const QString &n, QList<const Elemento *> &r)
{
    for (const Elemento &h : e.hijos) {
        if (h.nombre.compare(n, Qt::CaseInsensitive) == 0)
            r.append(&h);
        buscarTodos(h, n, r);
    }
}

} // namespace

const Elemento *Elemento::buscar(const QString &n) const
{
    for (const Elemento &h : hijos) {
        if (h.nombre.compare(n, Qt::CaseInsensitive) == 0)
            return &h;
        if (const Elemento *e = h.buscar(n))
            return e;
    }
    return nullptr;
}

QString Elemento::texto_de(const QString &n) const
{
    const Elemento *e = buscar(n);
    return e ? e->texto : QString();
}

QList<const Elemento *> Elemento::todos(const QString &n) const
{
    QList<const Elemento *> r;
    buscarTodos(*this, n, r);
    return r;
}

QString sobre(const QString &espacio, const Elemento &operacion)
{
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeNamespace(EspacioSobre, QStringLiteral("soap"));
    w.writeNamespace(espacio, QStringLiteral("ar"));
    w.writeStartDocument();
    w.writeStartElement(EspacioSobre, QStringLiteral("Envelope"));
    w.writeStartElement(EspacioSobre, QStringLiteral("Body"));
    escribir(w, espacio, operacion);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return texto;
}

Elemento leer(const QString &xml)
{
    QXmlStreamReader r(xml);
    QList<Elemento> pila;
    Elemento raiz;
    bool hayRaiz = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pila.append(Elemento{r.name().toString(), {}, {}});
        } else if (r.isCharacters() && !pila.isEmpty()) {
            pila.last().texto += r.text();
        } else if (r.isEndElement() && !pila.isEmpty()) {
            Elemento e = pila.takeLast();
            if (!e.hijos.isEmpty())
                e.texto = e.texto.trimmed();
            if (pila.isEmpty()) {
                raiz = std::move(e);
                hayRaiz = true;
            } else {
                pila.last().hijos.append(std::move(e));
            }
        }
    }
    if (r.hasError() || !hayRaiz)
        throw ErrorVB(ErrorSoap, QStringLiteral("La respuesta del servicio no es un XML válido (%1)")
                                     .arg(r.hasError() ? r.errorString() : QStringLiteral("vacía")));
    return raiz;
}

QString sinWsdl(const QString &url)
{
    const QString u = url.trimmed();
    const qsizetype q = u.lastIndexOf(QLatin1String("?wsdl"), -1, Qt::CaseInsensitive);
    return q >= 0 && q + 5 == u.size() ? u.left(q) : u;
}

Respuesta llamar(const QString &url, const QString &autoridad, const QString &accion, const QString &envelope,
                 std::chrono::milliseconds limite, QString *recibido)
{
    Transferencia::Peticion p;
    p.url = sinWsdl(url);
    p.cuerpo = envelope.toUtf8();
    p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"},
                   {"SOAPAction", "\"" + accion.toUtf8() + "\""}};
    p.autoridad = autoridad;
    p.limite = limite;
    const Transferencia::Respuesta t = Transferencia::enviar(p);
    Respuesta r;
    r.xml = QString::fromUtf8(t.cuerpo);
    if (recibido)
        *recibido = r.xml;
    Elemento documento;
    try {
        documento = leer(r.xml);
    } catch (const ErrorVB &) {
        if (t.estado >= 400)
            throw ErrorVB(ErrorSoap,
                          QStringLiteral("El servicio respondió con el error HTTP %1").arg(t.estado));
        throw;
    }
    if (const Elemento *falla = documento.buscar(QStringLiteral("Fault"))) {
        const QString texto = falla->texto_de(QStringLiteral("faultstring"));
        throw ErrorVB(ErrorSoap,
                      texto.isEmpty() ? QStringLiteral("El servicio respondió con una falla SOAP") : texto);
    }
    if (t.estado >= 400)
        throw ErrorVB(ErrorSoap, QStringLiteral("El servicio respondió con el error HTTP %1").arg(t.estado));
    const Elemento *cuerpo = documento.buscar(QStringLiteral("Body"));
    if (!cuerpo || cuerpo->hijos.isEmpty())
        throw ErrorVB(ErrorSoap,
                      QStringLiteral("La respuesta del servicio no trae el resultado de la operación"));
    r.cuerpo = cuerpo->hijos.first();
    return r;
}

} // namespace SoapAFIP
