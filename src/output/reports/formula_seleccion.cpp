#include "output/reports/formula_seleccion.h"

#include "platform/errorvb.h"

#include <QRegularExpression>

namespace Reportes {

namespace {

enum class Clase { Campo, Texto, Numero, Operador, Y, O, Abre, Cierra, Fin };

struct Ficha {
    Clase clase = Clase::Fin;
    QString texto;
    CampoFormula campo;
    qsizetype posicion = 0;
};

[[noreturn]] void rechazar(const QString &formula, qsizetype posicion, const QString &motivo)
{
    throw ErrorVB(ErrorFormula,
                  QStringLiteral("La fórmula de selección no se puede leer (%1, posición %2): %3")
                      .arg(motivo)
                      .arg(posicion + 1)
                      .arg(formula));
}

bool esNombreFormula(const QString &n)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(n).hasMatch();
}

// A field's name may hold single blanks and hyphens between its words ("NUMERO ASIENTO", "DEBE-HABER").
bool esNombreCampo(const QString &n)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(?:[ -][A-Za-z0-9_]+)*$"));
    return re.match(n).hasMatch();
}

QList<Ficha> fichas(const QString &f)
{
    QList<Ficha> r;
    qsizetype i = 0;
    const qsizetype n = f.size();
    while (i < n) {
        const QChar c = f[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Ficha t;
        t.posicion = i;
        if (c == u'{') {
            const qsizetype fin = f.indexOf(u'}', i);
            if (fin < 0)
                rechazar(f, i, QStringLiteral("falta «}»"));
            const QString dentro = f.mid(i + 1, fin - i - 1).trimmed();
            const qsizetype punto = dentro.indexOf(u'.');
            t.clase = Clase::Campo;
            t.campo = {dentro.left(punto).trimmed(), dentro.mid(punto + 1).trimmed()};
            if (punto < 0 || !esNombreFormula(t.campo.tabla) || !esNombreCampo(t.campo.campo))
                rechazar(f, i, QStringLiteral("el campo no es «{tabla.campo}»"));
            i = fin + 1;
        } else if (c == u'\'') {
            QString texto;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n)
                    rechazar(f, i, QStringLiteral("falta el apóstrofo que cierra el texto"));
                if (f[j] == u'\'') {
                    if (j + 1 < n && f[j + 1] == u'\'') {
                        texto += u'\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                texto += f[j];
            }
            t.clase = Clase::Texto;
            t.texto = texto;
            i = j + 1;
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && f[i + 1].isDigit())) {
            qsizetype j = i + 1;
            while (j < n && (f[j].isDigit() || f[j] == u'.'))
                ++j;
            t.clase = Clase::Numero;
            t.texto = f.mid(i, j - i);
            i = j;
        } else if (c == u'=' || c == u'<' || c == u'>') {
            qsizetype j = i + 1;
            if (j < n && (f[j] == u'=' || (c == u'<' && f[j] == u'>')))
                ++j;
            t.clase = Clase::Operador;
            t.texto = f.mid(i, j - i);
            if (t.texto == QLatin1String("=="))
                rechazar(f, i, QStringLiteral("operador desconocido"));
            i = j;
        } else if (c == u'(' || c == u')') {
            t.clase = c == u'(' ? Clase::Abre : Clase::Cierra;
            ++i;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < n && f[j].isLetter())
                ++j;
            const QString palabra = f.mid(i, j - i);
            if (palabra.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
                t.clase = Clase::Y;
            else if (palabra.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
                t.clase = Clase::O;
            else
                rechazar(f, i, QStringLiteral("«%1» no es AND ni OR").arg(palabra));
            i = j;
        } else {
            rechazar(f, i, QStringLiteral("carácter «%1» inesperado").arg(c));
        }
        r << t;
    }
    Ficha fin;
    fin.posicion = n;
    r << fin;
    return r;
}

class Lector {
public:
    Lector(const QString &formula, const ResolverCampo &resolver)
        : m_formula(formula), m_fichas(fichas(formula)), m_resolver(resolver)
    {
    }

    ConsultaFormula leer()
    {
        ConsultaFormula c;
        if (actual().clase == Clase::Fin)
            return c;
        c.where = disyuncion(c.valores);
        if (actual().clase != Clase::Fin)
            rechazar(m_formula, actual().posicion, QStringLiteral("sobra texto"));
        return c;
    }

private:
    const Ficha &actual() const { return m_fichas[m_i]; }

    QString disyuncion(QList<Valor> &valores)
    {
        QStringList partes{conjuncion(valores)};
        while (actual().clase == Clase::O) {
            ++m_i;
            partes << conjuncion(valores);
        }
        return partes.size() == 1 ? partes.first() : u'(' + partes.join(QStringLiteral(" OR ")) + u')';
    }
    QString conjuncion(QList<Valor> &valores)
    {
        QStringList partes{factor(valores)};
        while (actual().clase == Clase::Y) {
            ++m_i;
            partes << factor(valores);
        }
        return partes.size() == 1 ? partes.first() : u'(' + partes.join(QStringLiteral(" AND ")) + u')';
    }
    QString factor(QList<Valor> &valores)
    {
        if (actual().clase == Clase::Abre) {
            ++m_i;
            const QString dentro = disyuncion(valores);
            if (actual().clase != Clase::Cierra)
                rechazar(m_formula, actual().posicion, QStringLiteral("falta «)»"));
            ++m_i;
            return dentro;
        }
        if (actual().clase != Clase::Campo)
            rechazar(m_formula, actual().posicion, QStringLiteral("se espera un campo"));
        const QString campo = m_resolver(actual().campo);
        ++m_i;
        if (actual().clase != Clase::Operador)
            rechazar(m_formula, actual().posicion, QStringLiteral("se espera una comparación"));
        const QString operador = actual().texto;
        ++m_i;
        const Ficha &valor = actual();
        if (valor.clase == Clase::Texto) {
            valores << Valor(valor.texto);
        } else if (valor.clase == Clase::Numero) {
            bool entero = false;
            const qlonglong n = valor.texto.toLongLong(&entero);
            bool real = false;
            const double d = valor.texto.toDouble(&real);
            if (!entero && !real)
                rechazar(m_formula, valor.posicion, QStringLiteral("número mal escrito"));
            valores << (entero ? Valor(std::int64_t(n)) : Valor(d));
        } else {
            rechazar(m_formula, valor.posicion,
                     QStringLiteral("se espera un texto entre apóstrofos o un número"));
        }
        ++m_i;
        return campo + u' ' + operador + QStringLiteral(" ?");
    }

    QString m_formula;
    QList<Ficha> m_fichas;
    const ResolverCampo &m_resolver;
    qsizetype m_i = 0;
};

} // namespace

ConsultaFormula TraduceSeleccion(const QString &formula, const ResolverCampo &resolver)
{
    return Lector(formula, resolver).leer();
}

QStringList TraduceOrden(const QStringList &orden, const ResolverCampo &resolver)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*([+-]?)\\s*\\{\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\}\\s*$"));
    QStringList r;
    for (const QString &item : orden) {
        if (item.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch m = re.match(item);
        if (!m.hasMatch())
            throw ErrorVB(ErrorFormula, QStringLiteral("El campo de orden no se puede leer: %1").arg(item));
        const QString campo = resolver({m.captured(2), m.captured(3)});
        r << (m.captured(1) == QLatin1String("-") ? campo + QStringLiteral(" DESC") : campo);
    }
    return r;
}

} // namespace Reportes
