#pragma once

// A previous year's installation beside the current one: a second temporary
// program folder with two bodies made by the program's own creation, filled with
// settings, responsible persons and annex data as last year's program kept them.

#include "platform/Banco.h"
#include "provisioning/Orgaos.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "support/EscritorJet.h"
#include "support/ProgramaTeste.h"
#include "tools/Migracao.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace Cenario {

inline const QString P = QStringLiteral("P001");
inline const QString PastaP = QStringLiteral("PMNATAL");
inline const QString NomeP = QStringLiteral("Prefeitura Municipal de Natal");
inline const QString C = QStringLiteral("C001");
inline const QString PastaC = QStringLiteral("CMNATAL");
inline const QString NomeC = QStringLiteral("Câmara Municipal de Natal");

// Last year's Annex 13 and Annex 26 registers had another layout; the carry-over
// reads that one.
inline void layoutAnterior(const Banco& b)
{
    const char* comandos[] = {
        "DROP TABLE IF EXISTS tabAnexo13Contratos",
        "DROP TABLE IF EXISTS tabAnexo13Aditivos",
        "CREATE TABLE tabAnexo13Contratos (idContrato INTEGER PRIMARY KEY, idParticipante "
        "INTEGER, BimReferencia TEXT, NumeroContrato TEXT, ValorContrato INTEGER, InicioVigencia "
        "TEXT, TerminoVigencia TEXT, DataAssinatura TEXT, DataPublicacao TEXT)",
        "CREATE TABLE tabAnexo13Aditivos (idContrato INTEGER, BimReferencia TEXT, NumeroAditivo "
        "TEXT, Objeto TEXT, FundamentoLegal TEXT, Valor INTEGER, DataInicio TEXT, DataTermino "
        "TEXT, DataAssinatura TEXT, DataPublicacao TEXT)",
        "CREATE TABLE tabAnexo13Movimento (idLicitacao INTEGER PRIMARY KEY, NumeroProcesso TEXT, "
        "NumeroLicitacao TEXT, Modalidade TEXT, bimreferencia TEXT)",
        "CREATE TABLE tabAnexo13ItensMovimento (idLicitacao INTEGER, idParticipante INTEGER, "
        "TipoDocumento TEXT, NumeroDocumento TEXT, NomeParticipante TEXT)",
        "CREATE TABLE tabAnexo26Extratos (Bimreferencia TEXT, Banco TEXT, Agencia TEXT, "
        "Conta_corrente TEXT, descricao_conta TEXT)",
    };
    for (const char* c : comandos)
        b.executa(QString::fromUtf8(c));
}

// Settings, persons of two periods of last year and some annex rows.
inline void preencheAnterior(const Banco& b, const QString& codigo)
{
    layoutAnterior(b);
    b.executa(
        QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, "
                       "RevisaoAtual, CGC, Logradouro, Complemento, CEP, Bairro, Cidade, UF, "
                       "Email, Telefone, backup) VALUES (?, '1.0', '51.9', ?, 'Rua das "
                       "Flores', 'Sala 2', '59000000', 'Centro', 'Natal', 'RN', ?, "
                       "'8433330000', 1)"),
        {codigo, QStringLiteral("CGC-") + codigo, codigo.toLower() + QStringLiteral("@rn.br")});
    for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao",
                          "tabResponsavelPreenchimento"}) {
        const QString tabela = QString::fromLatin1(t);
        b.executa(
            QStringLiteral("INSERT INTO ") + tabela +
                QStringLiteral(" (BimReferencia, CPF, Nome) VALUES (?, ?, ?)"),
            {QStringLiteral("201505"), QStringLiteral("11111111111"), QStringLiteral("Antigo")});
        b.executa(QStringLiteral("INSERT INTO ") + tabela +
                      QStringLiteral(" (BimReferencia, CPF, Nome) VALUES (?, ?, ?)"),
                  {QStringLiteral("201506"), QStringLiteral("22222222222"),
                   QStringLiteral("Atual ") + codigo});
        b.executa(
            QStringLiteral("INSERT INTO ") + tabela +
                QStringLiteral(" (BimReferencia, CPF, Nome) VALUES (?, ?, ?)"),
            {QStringLiteral("201406"), QStringLiteral("33333333333"), QStringLiteral("Velho")});
    }
    b.executa(QStringLiteral("INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, "
                             "BimReferencia, Nome, ValorSuprimento) VALUES (7, ?, '201504', "
                             "'Fulano', 1500000)"),
              {QStringLiteral("SUP-") + codigo});
    b.executa(QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, "
                             "processoOrigem, valorAquisicao) VALUES (3, '201506', ?, 900000)"),
              {QStringLiteral("AQ-") + codigo});
}

struct Instalacoes
{
    std::unique_ptr<ProgramaTeste> anterior;
    std::unique_ptr<ProgramaTeste> atual;
    QString lista; // the previous installation's data.mdb

    QString bancoAnterior(const QString& pasta) const
    {
        return anterior->caminho(pasta + QLatin1Char('/') + NomeBancoPadrao);
    }
    QString bancoNovo(const QString& pasta) const
    {
        return atual->caminho(pasta + QLatin1Char('/') + NomeBancoPadrao);
    }
    // The previous installation as it really was: its bodies list and body
    // databases Jet 4 files, at the same paths.
    void emJet() const
    {
        EscritorJet::ConverteParaJet(lista);
        EscritorJet::ConverteParaJet(bancoAnterior(PastaP));
        EscritorJet::ConverteParaJet(bancoAnterior(PastaC));
    }
};

// The previous installation with P001 (whose settings table keeps its columns in
// another order, with one that this year's has not) and C001; then the current
// program folder, empty (first start) or with the body G001 open.
inline std::unique_ptr<Instalacoes> Monta(bool comOrgaoAberto)
{
    auto i = std::make_unique<Instalacoes>();
    i->anterior = std::make_unique<ProgramaTeste>();
    i->anterior->criaOrgao(P, PastaP);
    Estado().BancoOrgao.executa(QStringLiteral("DROP TABLE tabChave"));
    Estado().BancoOrgao.executa(QStringLiteral(
        "CREATE TABLE tabChave (Telefone TEXT, ColunaAntiga TEXT, Email TEXT, UF TEXT, "
        "Cidade TEXT, Bairro TEXT, CEP TEXT, Complemento TEXT, Logradouro TEXT, CGC TEXT, "
        "RevisaoAtual TEXT, VersaoAtualAplicativo TEXT, backup INTEGER, Codigo_tabOrgaos TEXT)"));
    preencheAnterior(Estado().BancoOrgao, P);
    i->anterior->criaOrgao(C, PastaC);
    preencheAnterior(Estado().BancoOrgao, C);
    Estado().BancoOrgao.fecha();
    Estado().BancoData.fecha();
    i->lista = i->anterior->caminho(NomeBancoData);

    i->atual = std::make_unique<ProgramaTeste>();
    if (comOrgaoAberto) {
        i->atual->criaOrgao(QStringLiteral("G001"), QStringLiteral("GOVERNO"));
        Estado().BimReferenciaAtual = QStringLiteral("201601");
    } else {
        Estado().SemOrgaos = true;
    }
    Estado().ModoImportacao = ModoImportacaoOrgaos;
    Migracao::ReiniciaMigracao();
    Migracao::RestauraGanchos();
    // The test folder has no updater program: each imported body gets a copy
    // of the database the creation code built (a test of the creation's
    // progress installs the creation itself).
    Migracao::GanchosMigracao().criaBanco = [atual = i->atual.get()](const QString& pasta) {
        return atual->copiaBancoCriado(pasta);
    };
    Migracao::GanchosMigracao().conclui = [] {};
    return i;
}

inline qint64 conta(const Banco& b, const QString& sql, const QVariantList& p = {})
{
    return b.escalar(sql, p).toLongLong();
}

} // namespace Cenario
