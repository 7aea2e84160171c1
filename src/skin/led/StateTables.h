#pragma once
// State tables: for a composite LED's state, the state of each of its parts (1 lit, 0 unlit).
namespace pontiro {

class LED_Director {
 public:
  virtual ~LED_Director() = default;
  virtual int StateCount() const = 0;
  virtual int PartCount() const = 0;
  virtual int PartState(int state, int part) const = 0;
};

// Seven segments a to g: state 0 blank, state d + 1 the digit d, state 11 every segment.
class SevenSegTbl : public LED_Director {
 public:
  int StateCount() const override { return 12; }
  int PartCount() const override { return 7; }
  int PartState(int state, int part) const override;
};

// One part: unlit or lit.
class SingleSegTbl : public LED_Director {
 public:
  int StateCount() const override { return 2; }
  int PartCount() const override { return 1; }
  int PartState(int state, int) const override { return state; }
};

// All parts unlit or all lit.
class FourSegBinStateTbl : public LED_Director {
 public:
  int StateCount() const override { return 2; }
  int PartCount() const override { return 4; }
  int PartState(int state, int) const override { return state; }
};

class ThirteenSegBinStateTbl : public LED_Director {
 public:
  int StateCount() const override { return 2; }
  int PartCount() const override { return 16; }
  int PartState(int state, int) const override { return state; }
};

}  // namespace pontiro
