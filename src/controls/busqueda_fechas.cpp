/*
 * Reads day-first date texts and builds on them the month grid, the preset periods and the checks
 * of a date box. Whole-date texts go through leerDia, so LeerFecha, PrimerDia, fDiaSem and
 * ValidaEnter accept the same formats. ArmarAlmanaque relies on PrimerDia and
 * CantidadDeDiasDelmes, while Periodo calculates with dates and writes texts at the end.
 * diaSemana, with Sunday as 1, fixes where the week begins in both namespaces. No function keeps
 * state between calls.
 */
#include "controls/busqueda_fechas.h"

#include "platform/regional.h"

namespace {

const char *const Meses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                               "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// A day-first date text ("dd/mm/yyyy", two-digit years too); a time alone is no date here.
std::optional<QDate> leerDia(const QString &texto)
{
    // The separator test comes before the reader, so a text such as "10:30" is turned away
    // whatever Regional::leerFecha would make of it.
    if (!texto.contains(u'/') && !texto.contains(u'-'))
        return std::nullopt;
    const auto f = Regional::leerFecha(texto);
    if (!f || !f->date().isValid())
        return std::nullopt;
    return f->date();
}

QString corta(const QDate &d)
{
    return d.toString(Regional::FormatoFechaCorta);
}

// Sunday 1 to Saturday 7.
int diaSemana(const QDate &d)
{
    // Qt counts Monday 1 to Sunday 7: the remainder turns Sunday into 0, and adding one gives 1,
    // while Saturday goes from 6 to 7.
    return d.dayOfWeek() % 7 + 1;
}

} // namespace

namespace Calendario {

std::optional<QDate> LeerFecha(const QString &texto)
{
    return leerDia(texto);
}

QString NombreMes(int Nromes)
{
    return Nromes >= 1 && Nromes <= 12 ? QString::fromLatin1(Meses[Nromes - 1]) : QString();
}

int Nromes(const QString &NombreMes)
{
    for (int i = 0; i < 12; ++i)
        if (NombreMes.compare(QLatin1String(Meses[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

std::optional<QDate> PrimerDia(int mes, const QString &anio)
{
    if (mes < 1 || mes > 12)
        return std::nullopt;
    return leerDia(QStringLiteral("01/%1/%2").arg(mes).arg(anio.trimmed()));
}

int CantidadDeDiasDelmes(int mes, const QString &anio)
{
    // December is answered first because month 13 forms no date in PrimerDia; the year text is
    // therefore not looked at for it.
    if (mes == 12)
        return 31;
    const auto primero = PrimerDia(mes, anio);
    const auto siguiente = PrimerDia(mes + 1, anio);
    if (!primero || !siguiente)
        return 0;
    return int(primero->daysTo(*siguiente));
}

std::array<Dia, CantidadDias> ArmarAlmanaque(int mes, const QString &anio)
{
    std::array<Dia, CantidadDias> dias{};
    const auto primero = PrimerDia(mes, anio);
    if (!primero)
        return dias;
    // Blank buttons before day 1: March 2024 begins on a Friday (6), so day 1 lands at index 5.
    // The worst case, a 31-day month starting on Saturday, ends at index 36, inside the 42.
    const int desplazamiento = diaSemana(*primero) - 1;
    const int cantidad = CantidadDeDiasDelmes(mes, anio);
    for (int dia = 1; dia <= cantidad; ++dia) {
        Dia &d = dias[size_t(desplazamiento + dia - 1)];
        d.caption = QString::number(dia);
        d.habilitado = true;
        const int semana = diaSemana(primero->addDays(dia - 1));
        d.color = semana == 1 || semana == 7 ? Dia::Rojo : Dia::Azul;
    }
    return dias;
}

QString TextoDia(const QString &caption, int mes, const QString &anio)
{
    return QStringLiteral("%1/%2/%3")
        .arg(caption.trimmed().toInt(), 2, 10, QChar(u'0'))
        .arg(mes)
        .arg(anio.trimmed());
}

} // namespace Calendario

namespace FhOcxReglas {

QStringList Periodos()
{
    return {
        QStringLiteral("Fecha"),         QStringLiteral("Semana Actual"), QStringLiteral("Semana Proxima"),
        QStringLiteral("Semana Pasada"), QStringLiteral("Mes Actual"),    QStringLiteral("Año Actual"),
        QStringLiteral("Mes Pasado"),    QStringLiteral("Año pasado"),    QStringLiteral("Todo")};
}

QString fDiaSem(const Valor &fecha)
{
    QDate d;
    if (fecha.esFecha())
        d = fecha.CDate().date();
    else if (fecha.esTexto())
        d = leerDia(fecha.texto()).value_or(QDate());
    return d.isValid() ? QString::number(diaSemana(d)) : QString();
}

int fUltimoDiaDelMes(const QString &mes, const QString &Anio)
{
    // The year number is taken literally here, so "24" is the year 24. A text that is no number
    // becomes 0, which forms no valid date, and the result is 0.
    const QDate primero(Anio.trimmed().toInt(), mes.trimmed().toInt(), 1);
    return primero.isValid() ? primero.addMonths(1).addDays(-1).day() : 0;
}

namespace {

Rango mes(const QDate &dia)
{
    const QString mm = QStringLiteral("%1").arg(dia.month(), 2, 10, QChar(u'0'));
    const QString aaaa = QString::number(dia.year());
    const int ultimo = fUltimoDiaDelMes(mm, aaaa);
    return {QStringLiteral("01/%1/%2").arg(mm, aaaa), QStringLiteral("%1/%2/%3").arg(ultimo).arg(mm, aaaa)};
}

Rango anio(int a)
{
    return {QStringLiteral("01/01/%1").arg(a), QStringLiteral("31/12/%1").arg(a)};
}

} // namespace

std::optional<Rango> Periodo(const QString &nombre, const QDate &hoy)
{
    const QString n = nombre.trimmed();
    auto es = [&](const char *p) { return n.compare(QString::fromUtf8(p), Qt::CaseInsensitive) == 0; };
    const int semana = diaSemana(hoy);
    const QDate domingo = hoy.addDays(-(semana - 1));
    if (es("Fecha"))
        return Rango{corta(hoy), corta(hoy)};
    if (es("Semana Actual"))
        return Rango{corta(domingo), corta(domingo.addDays(6))};
    if (es("Semana Proxima"))
        return Rango{corta(domingo.addDays(7)), corta(domingo.addDays(13))};
    if (es("Semana Pasada")) {
        // Going back by today's weekday number lands on the last Saturday: Wednesday 13/03/2024 is
        // 4, giving 09/03, and the range starts on 03/03.
        const QDate sabado = hoy.addDays(-semana);
        return Rango{corta(sabado.addDays(-6)), corta(sabado)};
    }
    if (es("Mes Actual"))
        return mes(hoy);
    // addMonths shortens the day when needed (31 March gives the end of February), which is
    // harmless because mes() uses just the month and year.
    if (es("Mes Pasado"))
        return mes(hoy.addMonths(-1));
    if (es("Año Actual"))
        return anio(hoy.year());
    if (es("Año Pasado"))
        return anio(hoy.year() - 1);
    if (es("Todo"))
        return Rango{QStringLiteral("01/01/1980"), QStringLiteral("31/12/2220")};
    return std::nullopt;
}

QString ValidaEnter(int indice, const QString &texto, const QString &textoDesde)
{
    if (texto.trimmed().isEmpty())
        return MensajeVacia;
    const auto fecha = leerDia(texto);
    if (!fecha)
        return MensajeFormato;
    if (indice == 1) {
        const auto desde = leerDia(textoDesde);
        // Equal dates pass, so a range of one day is accepted.
        if (desde && *desde > *fecha)
            return MensajeOrden;
    }
    return {};
}

} // namespace FhOcxReglas
