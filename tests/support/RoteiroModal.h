#pragma once

// Drives the modal windows a step opens: each one is recorded by name and
// handed to the action given for that name (none: it is closed at once).

#include "platform/ui/Janelas.h"

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <functional>

struct RoteiroModal
{
    QStringList abertas;
    QMap<QString, std::function<int(QDialog&)>> acoes;

    RoteiroModal()
    {
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            abertas << d.objectName();
            const auto acao = acoes.value(d.objectName());
            return acao ? acao(d) : int(QDialog::Rejected);
        });
    }
    ~RoteiroModal() { Janelas::InstalaExibidorModal({}); }
    RoteiroModal(const RoteiroModal&) = delete;
    RoteiroModal& operator=(const RoteiroModal&) = delete;
};
