#pragma once

#include "platform/Relatorio.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Banco;
class Bimestre;

// What the template choice of a report reads of the body.
struct DadosOrgaoRelatorio
{
    QString codigo;         // CodigoOrgao
    QString esfera;         // RetornaEsfera
    bool sociedade = false; // tabChave.Orgao_Sas is true
    QString periodicidade;  // PeriodicidadeRGF
    QVariant tipoMenu;      // tabOrgaos.TipoMenu as stored (null when null)
};

// The template a report key takes for a body.
struct EscolhaRelatorio
{
    QString modelo{};           // template file name
    QString selecao{};          // the period the rows are selected by
    ValoresRelatorio valores{}; // further named values of the key
    // A work table the template reads, rebuilt first; answers further named
    // values. Throws Erro: the failure is said under `falhaPreparo` and the
    // report then shows what the table holds.
    std::function<ValoresRelatorio(const Banco&)> prepara{};
    QString falhaPreparo{};
};

// A key of the reports window ("Anexo 06", "Anexo 14 (Pagamentos)"...), written
// by its annex's folder.
struct RelatorioAnexo
{
    // What of the body the choice reads beyond its code and periodicity: read
    // only for the keys that need it (reading the type of menu also checks that
    // the body is registered).
    enum Dado { Esfera = 1, Sociedade = 2, TipoMenu = 4 };
    // The chosen bimester is the key the window made of what was typed ("AAAABB").
    using Escolhe = std::function<EscolhaRelatorio(const QString& bimestre, const Bimestre& aberto,
                                                   const DadosOrgaoRelatorio&)>;

    int anexo = 0; // the keys are listed by annex, then as registered
    QString chave;
    QStringList modelos; // every template the key may choose
    int dados = 0;       // of Dado
    Escolhe escolhe;     // for the chosen bimester and the open period
};

// A key that always takes one template, its rows selected by the chosen bimester.
RelatorioAnexo RelatorioDeModelo(int anexo, const QString& chave, const QString& modelo);
// A key that takes `seSim` for the bodies `condicao` holds of and `seNao` for the others.
RelatorioAnexo RelatorioEntre(int anexo, const QString& chave, const QString& seSim,
                              const QString& seNao,
                              std::function<bool(const DadosOrgaoRelatorio&)> condicao,
                              int dados = 0);
