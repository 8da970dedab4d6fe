#pragma once

#include <QString>
#include <stdexcept>

// The error being handled: where it came from, its number and what it says.
// Every layer that fails throws one of these; the procedure that handles its
// own errors catches at its boundary and shows it through MostraErro.
class Erro : public std::runtime_error
{
public:
    Erro(QString origem, long numero, QString descricao)
        : std::runtime_error(descricao.toStdString()), m_origem(std::move(origem)),
          m_numero(numero), m_descricao(std::move(descricao))
    {
    }
    explicit Erro(QString descricao) : Erro(QStringLiteral("VADU"), 0, std::move(descricao)) {}

    const QString& origem() const { return m_origem; }
    long numero() const { return m_numero; }
    const QString& descricao() const { return m_descricao; }

private:
    QString m_origem;
    long m_numero;
    QString m_descricao;
};

// An error raised by the database layer.
class ErroBanco : public Erro
{
public:
    using Erro::Erro;
};

// A failure of a web request (no answer, refused connection, time-out).
class ErroWeb : public Erro
{
public:
    using Erro::Erro;
};

// The error as its box shows it: an Erro as it stands, any other exception by its
// text (origin "VADU", number 0).
inline Erro ErroDe(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const Erro*>(&e)) return *erro;
    return Erro(QStringLiteral("VADU"), 0, QString::fromLocal8Bit(e.what()));
}

// An error that a routine went on after, with the context text its box opens with:
// the window shows them in order once the routine answers.
struct ErroComContexto
{
    QString contexto;
    Erro erro;
};
