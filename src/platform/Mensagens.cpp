/*
 * Fills a Caixa from the caller's request and hands it to the installed Mensageiro, or to a
 * fallback that writes to standard error. The MostraErro overloads feed one another: the one
 * without an error rethrows the exception in flight, the std::exception one looks for an Erro
 * behind the reference, and the Erro one lays out the text for MsgBox. The installed messenger is
 * not owned here, so it must live as long as it stays installed.
 */
#include "Mensagens.h"

#include <QTextStream>
#include <exception>

namespace {

class MensageiroPadrao : public Mensageiro
{
public:
    Resposta mostra(const Caixa& caixa) override
    {
        // The texts part their lines with '\r', which on a terminal would make each line overwrite
        // the one before.
        QTextStream(stderr) << caixa.titulo << ": " << QString(caixa.texto).replace('\r', '\n')
                            << Qt::endl;
        return caixa.padrao;
    }
};

MensageiroPadrao g_padrao;
Mensageiro* g_atual = nullptr;

Resposta primeiroBotao(Botoes b)
{
    switch (b) {
    case Botoes::Ok:
    case Botoes::OkCancelar:
        return Resposta::Ok;
    case Botoes::SimNao:
    case Botoes::SimNaoCancelar:
        return Resposta::Sim;
    case Botoes::RepetirCancelar:
        return Resposta::Repetir;
    }
    return Resposta::Ok;
}

} // namespace

Mensageiro* InstalaMensageiro(Mensageiro* m)
{
    Mensageiro* anterior = g_atual;
    g_atual = m;
    return anterior;
}

Mensageiro& MensageiroAtual()
{
    return g_atual ? *g_atual : g_padrao;
}

Resposta MsgBox(const QString& texto, Botoes botoes, Icone icone, const QString& titulo,
                Resposta padrao)
{
    Caixa c;
    c.texto = texto;
    c.botoes = botoes;
    c.icone = icone;
    c.titulo = titulo.isEmpty() ? TituloPrograma : titulo;
    // Resposta::Ok doubles as "not given": SimNao with Ok becomes Sim, while a given Nao is kept.
    c.padrao = padrao == Resposta::Ok ? primeiroBotao(botoes) : padrao;
    MensageiroAtual().cursorNormal();
    return MensageiroAtual().mostra(c);
}

void MostraErro(const QString& contexto, const Erro& erro)
{
    const QString texto = contexto + QChar('\r') + QStringLiteral("Origem.: ") + erro.origem() +
                          QChar('\r') + QStringLiteral("Número.: ") +
                          QString::number(erro.numero()) + QChar('\r') +
                          QStringLiteral("Descrição.: ") + erro.descricao();
    MsgBox(texto, Botoes::Ok, Icone::Critico, TituloSistema);
}

void MostraErro(const QString& contexto, const std::exception& erro)
{
    // An Erro caught through its base keeps its own source and number; other exceptions get number
    // 0.
    if (const auto* e = dynamic_cast<const Erro*>(&erro)) {
        MostraErro(contexto, *e);
        return;
    }
    MostraErro(contexto, Erro(TituloPrograma, 0, QString::fromLocal8Bit(erro.what())));
}

void MostraErro(const QString& contexto)
{
    const std::exception_ptr atual = std::current_exception();
    if (!atual) {
        MostraErro(contexto, Erro(TituloPrograma, 0, QString()));
        return;
    }
    try {
        std::rethrow_exception(atual);
    } catch (const std::exception& e) {
        MostraErro(contexto, e);
    } catch (...) {
        MostraErro(contexto, Erro(TituloPrograma, 0, QStringLiteral("Erro desconhecido.")));
    }
}

void MostraMensagem(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Informacao, TituloSistema);
}
