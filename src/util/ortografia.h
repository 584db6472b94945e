#pragma once
// The spell checker of the notes: Hunspell with the Spanish dictionary of the installation, looked
// for in the folders of DICPATH (separated by ':', as Hunspell's own tools take them) when it is
// set, else in /usr/share/hunspell: es_AR first, then es_ES, then any other "es_" dictionary.
//
//   if (auto corrector = Ortografia::abrir())
//       if (!corrector->correcta(palabra))
//           opciones = corrector->sugerencias(palabra);

#include <memory>
#include <QString>
#include <QStringList>

class Hunspell;

class Ortografia {
public:
    // The checker on the first dictionary found; nullptr when there is none.
    static std::unique_ptr<Ortografia> abrir();
    ~Ortografia();

    bool correcta(const QString &palabra) const;
    QStringList sugerencias(const QString &palabra) const;

private:
    explicit Ortografia(std::unique_ptr<Hunspell> motor);
    std::string codificar(const QString &texto) const;
    QString decodificar(const std::string &texto) const;

    std::unique_ptr<Hunspell> m_motor;
    bool m_utf8 = true;
};
