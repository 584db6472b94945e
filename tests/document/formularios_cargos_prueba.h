#pragma once
// Forms of real charges for the tests: one with the customer and the registration, one with the
// customer only.

#include <QString>
#include <QWidget>

class FrmCargosDePrueba : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Cliente MEMBER Cliente)
    Q_PROPERTY(QString Matricula MEMBER Matricula)
public:
    QString Cliente;
    QString Matricula;
};

class FrmSinMatricula : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Cliente MEMBER Cliente)
public:
    QString Cliente;
};
