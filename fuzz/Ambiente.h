#pragma once

#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <memory>

// What a fuzz target that reads into a body database starts once: the Qt application, a
// program folder with a body (P001, municipal) whose database the program's own creation
// code made, the open period 201604 and every message box recorded and answered.
class AmbienteFuzz
{
public:
    explicit AmbienteFuzz(bool comScripts)
    {
        static int argc = 1;
        static char nome[] = "fuzz";
        static char* argv[] = {nome, nullptr};
        if (!QCoreApplication::instance()) m_app = std::make_unique<QCoreApplication>(argc, argv);
        m_programa = std::make_unique<ProgramaTeste>();
        if (comScripts) m_programa->copiaScripts();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual(); // the body the program fixture opened
        m_sessao.periodo = Bimestre(2016, 4);
        FixaSessao(m_sessao);
        m_caixas = std::make_unique<MensagensGravadas>();
    }

    ProgramaTeste& programa() { return *m_programa; }
    // The session the body and period make, as the windows find it.
    const Sessao& sessao() const { return m_sessao; }
    // Writes the input into a file of the program folder, as the user would have chosen it.
    QString escreve(const QString& relativo, const uint8_t* dados, size_t tamanho)
    {
        const QString caminho = m_programa->caminho(relativo);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(dados), qint64(tamanho)) != qint64(tamanho))
            qFatal("cannot write %s", qPrintable(caminho));
        return caminho;
    }
    // Forgets the boxes of the last input, which would otherwise pile up over the run.
    void esqueceCaixas() { m_caixas->limpa(); }
    // Removes the files a run left in a folder of the program (logs, say).
    void apaga(const QString& pasta, const QString& padrao)
    {
        QDir d(m_programa->caminho(pasta));
        for (const QString& n : d.entryList({padrao}, QDir::Files))
            d.remove(n);
    }

private:
    std::unique_ptr<QCoreApplication> m_app;
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_caixas;
    Sessao m_sessao;
};
