// The command line of the start-up road and the bare server name.

#include "startup/arranque.h"

#include <QCoreApplication>
#include <QStringList>

namespace ModGlobal {

namespace {

bool esBlanco(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A character that continues a key's name: a key followed by one of these is another, longer key.
bool continuaClave(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

std::optional<QString> ValorClaveLinea(const QString &linea, const QString &clave)
{
    const qsizetype n = linea.size();
    qsizetype inicio = 0;
    while (inicio <= n) {
        qsizetype fin = linea.indexOf(u';', inicio);
        if (fin < 0)
            fin = n;
        qsizetype i = inicio;
        while (i < fin && esBlanco(linea[i]))
            ++i;
        if (fin - i >= clave.size() &&
            QStringView(linea).mid(i, clave.size()).compare(clave, Qt::CaseInsensitive) == 0 &&
            (i + clave.size() == fin || !continuaClave(linea[i + clave.size()]))) {
            qsizetype v = i + clave.size();
            while (v < fin && esBlanco(linea[v]))
                ++v;
            if (v < fin && linea[v] == u'=')
                ++v;
            return linea.mid(v, fin - v).trimmed();
        }
        inicio = fin + 1;
    }
    return std::nullopt;
}

LineaComando LeerLineaComando(const QString &linea)
{
    LineaComando r;
    r.ParametroAdicional = ValorClaveLinea(linea, QStringLiteral("@ParametroAdicional"));
    r.Menu = ValorClaveLinea(linea, QStringLiteral("@Menu"));
    r.Server = ValorClaveLinea(linea, QStringLiteral("@Server"));
    r.DbName = ValorClaveLinea(linea, QStringLiteral("@DbName"));
    r.Usuario = ValorClaveLinea(linea, QStringLiteral("@Usuario"));
    r.UsuarioLogeado = ValorClaveLinea(linea, QStringLiteral("@UsuarioLogeado"));
    r.Password = ValorClaveLinea(linea, QStringLiteral("@Password"));
    r.Caja = ValorClaveLinea(linea, QStringLiteral("@Caja"));
    return r;
}

QString LineaComandoProceso()
{
    QStringList argumentos = QCoreApplication::arguments();
    if (!argumentos.isEmpty())
        argumentos.removeFirst();
    return argumentos.join(u' ');
}

bool ValorAdmitidoEnClaves(const QString &valor)
{
    return !valor.contains(u';');
}

QString MensajePuntoYComa(const QString &que)
{
    return que + QStringLiteral(" no puede contener \";\" (punto y coma): las claves de conexión del "
                                "programa terminan en ese carácter.");
}

QString NombreServidor(const QString &Servidor)
{
    QString r = Servidor;
    const qsizetype barra = r.indexOf(u'/');
    if (barra >= 0)
        r = r.mid(barra + 1);
    const qsizetype dosPuntos = r.indexOf(u':');
    if (dosPuntos >= 0)
        r = r.left(dosPuntos);
    return r;
}

} // namespace ModGlobal
